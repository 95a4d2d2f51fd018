#pragma once
// The third lesson window: the origin of the liberal and conservative parties
// (main page) and the government of Gondalbe (the inner panel Capagondalbe).

#include "forms/controls.h"
#include "forms/window.h"

class Form3 : public forms::Window {
    Q_OBJECT
public:
    Form3();
};
