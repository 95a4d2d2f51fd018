// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's four windows, each as its own class: the one instance of each,
// built at its first touch (forms/instances.h). The windows themselves reach
// each other by name, through forms::window.

class Form1;
class Form2;
class Form3;
class Form4;

namespace app {

Form1* form1();
Form2* form2();
Form3* form3();
Form4* form4();

// Start-up: the application's title and version, the look of the controls,
// and the start window Form1 shown on its main page.
void start();

}  // namespace app
