#include "lessons/form3.h"

Form3::Form3()
    : Window("Form3", "Aplicativo Histórico- Inst. Educativa Bermeloro- Grado Quinto", 0x00FFFFFF, 14835, 10350)
{
}
