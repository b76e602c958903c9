// The texts of the calculator a user sees (the labels of the results, the
// reasons for a missing time), in the user's language where a translation is
// installed (base/text.h); context "Rechnung".
#pragma once

const char* RechenText(const char* text);
