#pragma once
// The evaluation: five matching questions and ten choice questions, graded
// together by one button.

#include "forms/controls.h"
#include "forms/window.h"

class Form4 : public forms::Window {
    Q_OBJECT
public:
    Form4();
};
