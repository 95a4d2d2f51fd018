// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The second lesson window: the governments of 1857 to 1863 and the
// Constitution of Rionegro (main page) and the Regeneration (the inner panel
// Capa1).

#include "forms/controls.h"
#include "forms/window.h"

class Form2 : public forms::Window {
    Q_OBJECT
public:
    Form2();

    // Inner panel
    forms::Frame* Capa1;
    forms::CommandButton* Command11;
    forms::CommandButton* Command10;
    forms::CommandButton* Command9;
    forms::CommandButton* Command8;
    QTextEdit* Text3;
    forms::CommandButton* Command7;
    QTextEdit* Text2;
    forms::CommandButton* Command6;
    forms::Label* Label12;
    forms::Shape* Shape2;
    forms::Shape* Shape1;
    forms::Label* Label11;
    forms::ImageBox* Image6;
    forms::Label* Label10;
    forms::Label* Label9;
    forms::Label* Label8;
    forms::ImageBox* Image5;

    // Main page
    forms::CommandButton* Command5;
    forms::CommandButton* Command4;
    forms::CommandButton* Command3;
    forms::CommandButton* Command2;
    forms::Frame* Frame1;
    forms::Label* Label5;
    forms::Label* Label4;
    forms::Label* Label3;
    forms::CommandButton* Command1;
    QTextEdit* Text1;
    forms::Label* Label7;
    forms::Label* Label6;
    forms::ImageBox* Image4;
    forms::Label* Label2;
    forms::Label* Label1;
    forms::ImageBox* Image3;
    forms::ImageBox* Image2;
    forms::ImageBox* Image1;

    // Main page
    void onCommand1Click();
    void onCommand2Click();
    void onCommand3Click();
    void onCommand5Click();

    // Inner panel
    void onCommand6Click();
    void onCommand7Click();
    void onCommand8Click();
    void onCommand9Click();
    void onCommand10Click();
    void onCommand11Click();

private:
    void buildPanel();
    void buildMainPage();
};
