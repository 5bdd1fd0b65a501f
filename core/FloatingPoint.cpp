#include "FloatingPoint.h"

namespace fpfault {

void RaiseInvalid() { throw EInvalidOp(); }
void RaiseZeroDivide() { throw EZeroDivide(); }
void RaiseOverflow() { throw EOverflow(); }

}  // namespace fpfault
