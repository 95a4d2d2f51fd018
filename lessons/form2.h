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
};
