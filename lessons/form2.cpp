#include "lessons/form2.h"

Form2::Form2() : Window("Form2", "Aplicativo histórico - I Educativa Bermeloro", 0x00C0FFC0, 16860, 10575) {}
