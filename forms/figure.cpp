#include "forms/figure.h"

double TextWidth(std::string_view text, double size) {
    // Advances of DejaVu Sans in em, rounded up; anything else as wide as "m".
    double em = 0;
    for (const char c : text) {
        const bool digit = c >= '0' && c <= '9';
        const bool lower = c >= 'a' && c <= 'z';
        if (c == '.' || c == ' ' || c == ':' || c == 'i' || c == 'l') {
            em += 0.32;
        } else if (digit || (lower && c != 'm' && c != 'w')) {
            em += 0.64;
        } else {
            em += 1.0;
        }
    }
    return em * size;
}
