#pragma once

#include <string>

// Seconds as an answer writes them, the number as it is with the language's
// decimal mark: "10.4 seconds", "1 second"; "10,4 Sekunden" in German.
std::string SecondsText(double seconds);
