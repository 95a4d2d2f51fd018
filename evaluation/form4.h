// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The evaluation: five matching questions answered by typing a digit and ten
// choice questions answered by picking one option, graded together by one
// button; "Regresa" goes back to the first lesson window and resets a graded
// evaluation.

#include <QtGlobal>

#include <array>
#include <span>

#include "evaluation/grading.h"
#include "forms/controls.h"
#include "forms/window.h"

class Form4 : public forms::Window {
    Q_OBJECT
public:
    Form4();

    // Results block
    forms::LineBox* RC;
    forms::LineBox* RI;
    forms::LineBox* pr;
    forms::CommandButton* SALIR;
    forms::CommandButton* validar;
    forms::CommandButton* Command1;
    forms::Label* Label13;
    forms::Label* Label38;
    forms::Label* Label39;
    forms::Label* Label40;
    forms::Label* Label41;
    forms::Label* Label42;

    // Choice questions: group OptionN lies in FrameN with its marks PNC ("O")
    // and PNI ("X"); index 0 is the right answer in every group.
    std::array<forms::OptionButton*, 3> Option1;
    std::array<forms::OptionButton*, 3> Option2;
    std::array<forms::OptionButton*, 3> Option3;
    std::array<forms::OptionButton*, 2> Option4;
    std::array<forms::OptionButton*, 2> Option5;
    std::array<forms::OptionButton*, 2> Option6;
    std::array<forms::OptionButton*, 3> Option7;
    std::array<forms::OptionButton*, 3> Option8;
    std::array<forms::OptionButton*, 3> Option9;
    std::array<forms::OptionButton*, 3> Option10;
    forms::Label *P1C, *P1I, *P2C, *P2I, *P3C, *P3I, *P4C, *P4I, *P5C, *P5I;
    forms::Label *P6C, *P6I, *P7C, *P7I, *P8C, *P8I, *P9C, *P9I, *P10C, *P10I;

    // Matching questions
    forms::LineBox* Text1;
    forms::LineBox* Text2;
    forms::LineBox* Text3;
    forms::LineBox* Text4;
    forms::LineBox* Text5;

    // The evaluation's counts. While "CALIFICAR" is enabled (not graded) all
    // four are 0.
    const grading::Counts& counts() const { return counts_; }

    void onLoad() override;
    void onValidarClick();
    void onCommand1Click();
    void onSALIRClick();

private:
    // The ten choice questions by group, Option1 to Option10.
    struct Question {
        std::span<forms::OptionButton* const> options;  // by index; index 0 is the right answer
        forms::Label* correct;                          // its "O"
        forms::Label* incorrect;                        // its "X"
    };
    std::array<Question, 10> questions_;
    // The 27 option buttons, group by group from Option1, each by index.
    QList<forms::OptionButton*> options_;
    grading::Counts counts_;

    // The question frames in definition order: Frame1, Frame2, Frame4 to
    // Frame10 (built before validar), then Frame3 (after it).
    void buildQuestionFrames();
    void buildFrame3();
    void buildMatchingQuestions();
};
