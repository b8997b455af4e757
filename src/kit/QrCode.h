#pragma once
// A picture code (QR code) drawn from a text: black modules on white, as
// large as whole pixels per module allow within the side, centred, with a
// light margin of at least two modules that readers need.

#include <QImage>
#include <QString>

#include <vector>

// The modules of the code, row by row (true is dark), and their count per
// side; empty when the text cannot be encoded or the program has no encoder.
struct QrModules {
    int side = 0;
    std::vector<bool> dark;
    bool at(int x, int y) const { return dark[std::size_t(y * side + x)]; }
};
QrModules EncodeQr(const QString& text);

// The code as a square picture of `side` pixels; a null picture when the
// text cannot be encoded or does not fit.
QImage QrCodeImage(const QString& text, int side);
