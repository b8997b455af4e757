#pragma once
// The toolkit's own pictures that the first window never shows are read when
// they are first drawn, not when a widget is made. A menu bar asks for its
// overflow arrow as it is built; reading that picture makes the toolkit load
// every image reader it has (GIF, ICO, JPEG, SVG) before the main window is
// on the screen, though the arrow shows only on a bar too narrow for its menus.

#include <QProxyStyle>

class DeferredToolkitIcons : public QProxyStyle {
    Q_OBJECT
public:
    // Draws as `base` does (it takes `base` over).
    explicit DeferredToolkitIcons(QStyle* base);

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// Whether the toolkit's picture for `which` is read only when it is first drawn.
bool IsDeferredToolkitIcon(QStyle::StandardPixmap which);

// The application's style becomes one that defers those pictures, drawing
// everything else as it did.
void InstallDeferredToolkitIcons();
