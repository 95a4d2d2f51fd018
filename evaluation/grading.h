#pragma once
// The arithmetic and the texts of the evaluation's results.
