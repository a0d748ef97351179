#pragma once

// The count that a language's plural rule is asked about for a number as an
// answer writes it (to its decimals): "1 second", "1.0 degree", "0.5
// seconds", "2 Sekunden".
unsigned long PluralCount(double number);
