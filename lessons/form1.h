// SPDX-License-Identifier: GPL-3.0-or-later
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
    QTextEdit* Text3;
    forms::CommandButton* Command9;
    forms::CommandButton* Command8;
    forms::CommandButton* Command7;
    forms::CommandButton* Command6;
    forms::CommandButton* Command5;
    forms::Frame* Frame2;
    forms::Label* Label14;
    forms::Label* Label13;
    forms::Label* Label12;
    QTextEdit* Text2;
    forms::ImageBox* Image6;
    forms::ImageBox* Image5;
    forms::Label* Label15;
    forms::Label* Label11;
    forms::ImageBox* Image4;
    forms::Shape* Shape1;
    forms::ImageBox* Image3;
    forms::Label* Label10;
    forms::Label* Label9;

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

    void onCommand5Click();
    void onCommand6Click();
    void onCommand7Click();
    void onCommand8Click();
    void onCommand9Click();
    void onImage3Click();
    void onImage4Click();
    void onImage5Click();
    void onImage6Click();

private:
    void buildMainPage();
    void buildPanel();
};
