// The present moment, as the system clock tells it.
#pragma once

// Days since 30 December 1899, 0:00 universal time, the fraction being the
// time of day: the date value on the universal clock, to the millisecond.
double JetztUt();
