#include "evaluation/form4.h"

Form4::Form4() : Window("Form4", "EVALUACIÓN", 0x000080FF, 15675, 10545) {}
