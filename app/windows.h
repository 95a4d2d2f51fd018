#pragma once
// The one instance of each window. A window is built at its first touch (any
// call below), in its designed state, and its load event runs to its end
// before the caller goes on; from then on the same instance serves until the
// program ends, hidden and shown again but never destroyed by the program.
// (A window that the pupil closes with its close box is gone, and its next
// touch builds it afresh.)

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
