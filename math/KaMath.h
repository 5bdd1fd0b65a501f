#pragma once
// KaMath: the numerical toolkit of the coil calculators.

#include "KaBase.h"
#include "KaSimpsonsRule.h"
#include "KaCompleteEllipticIntegral.h"
#include "KaBisection.h"
