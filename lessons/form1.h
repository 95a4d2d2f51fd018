#pragma once
// The first lesson window: the reforms of the middle of the century under
// Trevinal (main page) and the government of Brevantil with the Panama
// railway (the inner panel Capabrevantil, its second page).

#include "forms/controls.h"
#include "forms/window.h"

class Form1 : public forms::Window {
    Q_OBJECT
public:
    Form1();

    // Inner panel
    forms::Frame* Capabrevantil;

    // Main page
    forms::CommandButton* Command4;
    forms::CommandButton* Command3;
    forms::CommandButton* Command2;
    forms::CommandButton* Command1;
    forms::Frame* Frame1;
    forms::Label* Label7;
    forms::Label* Label6;
    forms::Label* Label5;
    QTextEdit* Text1;
    forms::Label* Label8;
    forms::ImageBox* Image2;
    forms::Label* Label4;
    forms::Label* Label3;
    forms::ImageBox* Image1;
    forms::Label* Label2;
    forms::Label* Label1;

    void onCommand1Click();
    void onCommand2Click();
    void onCommand3Click();
    void onCommand4Click();

private:
    void buildMainPage();
    void buildPanel();
};
