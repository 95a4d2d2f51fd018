#include "evaluation/grading.h"
