#pragma once
// The small window of the About window that shows the maker's details as a
// picture code.

#include "kit/KitWindow.h"
#include "kit/VornPlacement.h"

class QFrame;
class QLabel;

inline constexpr int AboutQRClientSide = 177;
inline constexpr int AboutQRPictureSide = 159;

class TfrmAboutQR : public KitWindow {
    Q_OBJECT
public:
    // A rectangle with a height: centred over it; otherwise on the work area.
    explicit TfrmAboutQR(const OwnerRect& owner);

    QFrame* pnlQR = nullptr;
    QLabel* imgQR = nullptr;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormActivate();
    bool m_activated = false;
};

// The picture code of the maker's details, AboutQRPictureSide square.
QImage AboutQRPicture();
// The 16 x 16 picture of the button that opens the window.
QPixmap QrButtonGlyph();

// Shows the window modally over the rectangle and returns when it is closed.
void ShowAboutQR(const OwnerRect& owner);
