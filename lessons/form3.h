// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The third lesson window: the origin of the liberal and conservative parties
// (main page) and the government of Gondalbe (the inner panel Capagondalbe).

#include "forms/controls.h"
#include "forms/window.h"

// Declares the window as one flat set of control pointers, assigned by the two builders when the
// constructor runs and used afterwards by the click handlers. The pointers have no initial value,
// so none may be read before the builders have run. The handlers take no arguments and work by
// changing the visibility of controls or windows.
class Form3 : public forms::Window {
    Q_OBJECT
public:
    Form3();

    // Inner panel
    forms::Frame* Capagondalbe;
    forms::CommandButton* Command9;
    forms::CommandButton* Command8;
    forms::CommandButton* Command7;
    forms::Frame* Frame2;
    QCheckBox* Check2;
    QCheckBox* Check1;
    QTextEdit* Text4;
    forms::CommandButton* Command6;
    forms::Frame* Frame1;
    forms::Label* Label13;
    forms::Label* Label12;
    forms::ImageBox* Image4;
    forms::Shape* Shape4;
    forms::Label* Label14;
    forms::Shape* Shape3;
    // Shares its place in the panel with Frame1; one of the two is visible at a time.
    forms::ImageBox* Image3;
    forms::Label* Label11;
    forms::ImageBox* Image2;
    forms::Label* Label10;
    forms::Label* Label9;

    // Main page
    QTextEdit* Text3;
    forms::CommandButton* Command5;
    forms::CommandButton* Command4;
    forms::CommandButton* Command3;
    forms::CommandButton* Command2;
    forms::CommandButton* Command1;
    QTextEdit* Text2;
    QTextEdit* Text1;
    forms::Label* Label8;
    forms::Label* Label7;
    forms::Shape* Shape2;
    forms::Shape* Shape1;
    forms::Label* Label6;
    forms::Label* Label5;
    forms::Label* Label4;
    forms::Label* Label3;
    forms::Label* Label2;
    forms::Label* Label1;
    forms::ImageBox* Image1;

    void onCommand1Click();
    void onCommand2Click();
    void onCommand3Click();
    void onCommand4Click();
    void onCommand5Click();

    void onCommand6Click();
    void onCommand7Click();
    void onCommand8Click();
    void onCommand9Click();
    void onImage2Click();
    void onImage3Click();
    void onImage4Click();
    void onFrame1Click();

private:
    // Meant to run once, from the constructor: a second call would create a second set of controls
    // and overwrite the pointers to the first.
    void buildPanel();
    void buildMainPage();
};
