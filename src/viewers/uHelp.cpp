/*
 * Draws the help picture and shows it in a fixed-size modal window. The picture is a white image
 * at a per-language size with the help lines in blue italic serif, centred, in the largest size
 * from 26 px down that fits. TfrmHelp sizes its client area as the picture plus a white border and
 * places itself over the owner or centred on the work area. Each time it is shown, FormShow
 * repaints the picture. ShowHelpWindow passes the owner's frame geometry, or -1 in every field,
 * makes the window transient for the active modal widget or the owner, and runs it modally.
 */
#include "viewers/uHelp.h"

#include "kit/KitModal.h"
#include "kit/KitWindowMenu.h"
#include "kit/VornCursor.h"
#include "localisation/HelpTexts.h"
#include "localisation/LanguageState.h"
#include "localisation/VornLanguageEx.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QWindow>

#include <memory>

namespace {

constexpr int PictureMargin = 8;
constexpr int LargestTextPixels = 26;
constexpr int SmallestTextPixels = 8;

// The size is set in pixels, so the fit measured in fittedFont is in the picture's own pixels.
QFont helpFont(int pixels)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setItalic(true);
    font.setPixelSize(pixels);
    return font;
}

// The largest text that lets every line fit the picture's width and all four
// lines its height, whatever serif face the system gives for the name.
QFont fittedFont(const QStringList& lines, QSize size)
{
    // Sizes 26 down to 9 are tried; when none fits, 8 px is returned without being checked.
    for (int pixels = LargestTextPixels; pixels > SmallestTextPixels; --pixels) {
        const QFont font = helpFont(pixels);
        const QFontMetrics metrics(font);
        int widest = 0;
        for (const QString& line : lines)
            widest = qMax(widest, metrics.horizontalAdvance(line));
        // The width keeps a margin on both sides, the height only one. Example: a 300 × 200
        // picture allows a widest line of 284 and a block of lines up to 192 high.
        if (widest <= size.width() - 2 * PictureMargin
            && metrics.lineSpacing() * lines.size() <= size.height() - PictureMargin)
            return font;
    }
    return helpFont(SmallestTextPixels);
}

}  // namespace

QSize HelpPictureSize(LanguageIndex language)
{
    // Any language other than Russian gets the English size.
    return language == Russian ? HelpPictureSizeRussian : HelpPictureSizeEnglish;
}

QImage HelpPicture(LanguageIndex language)
{
    const QSize size = HelpPictureSize(language);
    // The image has no alpha channel and is filled white before the text is drawn.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);

    QStringList lines;
    for (const LangText& line : lt::HelpPictureLines)
        lines << line.in(language);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFont font = fittedFont(lines, size);
    const QFontMetrics metrics(font);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 255));
    const int blockHeight = metrics.lineSpacing() * int(lines.size());
    // Centres the block of lines vertically. Example: a picture 200 high with five lines of
    // spacing 20 starts at (200 − 100) / 2 = 50.
    int top = (size.height() - blockHeight) / 2;
    for (const QString& line : lines) {
        // Each line is centred horizontally in a row as wide as the picture.
        painter.drawText(QRect(0, top, size.width(), metrics.lineSpacing()), Qt::AlignCenter, line);
        top += metrics.lineSpacing();
    }
    return picture;
}

TfrmHelp::TfrmHelp(const OwnerRect& owner)
{
    setObjectName(QStringLiteral("frmHelp"));
    KitFrameStyle style;
    style.gradientStart = QColor(0, 0, 255);
    style.captionFont = QFont(QStringLiteral("Times New Roman"));
    style.captionFont.setPixelSize(19);
    style.captionFont.setItalic(true);
    style.captionColor = QColor(0, 255, 0);
    style.menuVariant = WindowMenuVariant::Plain;
    setFrameStyle(style);
    {
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPixelSize(11);
        clientArea()->setFont(font);
    }

    // 1.-2. The client area is the picture with the white frame around it.
    const int b = PanelBorder;
    const QSize picture = HelpPictureSize(CurrentLanguage());
    const QSize client(2 * b + picture.width(), 2 * b + picture.height());
    setClientSize(client);
    // The whole window is fixed at the size that the client size produced, so it cannot be
    // resized.
    setFixedSize(size());

    pnlPanel = new QFrame(clientArea());
    pnlPanel->setObjectName(QStringLiteral("pnlPanel"));
    pnlPanel->setGeometry(QRect(QPoint(0, 0), client));
    pnlPanel->setAutoFillBackground(true);
    QPalette white = pnlPanel->palette();
    white.setColor(QPalette::Window, Qt::white);
    pnlPanel->setPalette(white);
    Image = new QLabel(pnlPanel);
    Image->setObjectName(QStringLiteral("Image"));
    // The picture sits inside the white border of width b on every side.
    Image->setGeometry(QRect(QPoint(b, b), picture));

    // 3. Over the owner when it is large enough, else on the work area.
    move(owner.left == -1 ? PlaceOnWorkArea(WorkArea(), width(), height(), PlaceCenter, PlaceCenter)
                          : PlaceOverOwner(WorkArea(), owner, width(), height()));

    // 4. The passive surfaces show the arrow.
    SetProgramCursor(this, cur3DArrow);
    SetProgramCursor(pnlPanel, cur3DArrow);

    // 5. Move and Close, then About.
    TrimSystemMenu(this, false);
}

void TfrmHelp::FormShow()
{
    setTitleText(lt::ProgramTitle());
    // The picture is redrawn on every show in the current language, but the window's size was
    // fixed from the language at construction.
    const QImage picture = HelpPicture(CurrentLanguage());
    Image->setPixmap(QPixmap::fromImage(picture));
    // The picture control takes its picture's size.
    Image->resize(picture.size());
}

void TfrmHelp::showEvent(QShowEvent* event)
{
    FormShow();
    KitWindow::showEvent(event);
}

bool TfrmHelp::event(QEvent* event)
{
    const bool handled = KitWindow::event(event);
    // On the first activation only, pending events are processed once.
    if (event->type() == QEvent::WindowActivate && !m_activated) {
        m_activated = true;
        QCoreApplication::processEvents();
    }
    return handled;
}

void TfrmHelp::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        close();
        return;
    }
    KitWindow::keyPressEvent(event);
}

void ShowHelpWindow(QWidget* owner)
{
    // -1 in every field means no owner. Otherwise the fields get the owner frame's left, top,
    // height and width, in that order.
    OwnerRect over{-1, -1, -1, -1};
    if (owner) {
        const QRect outer = owner->window()->frameGeometry();
        over = {outer.left(), outer.top(), outer.height(), outer.width()};
    }
    // Freed on every way out, an error during the modal run included.
    auto window = std::make_unique<TfrmHelp>(over);
    // Kept above the window it was opened from: the save dialog when it is on
    // the screen, else the owner.
    QWidget* above = QApplication::activeModalWidget();
    if (!above && owner)
        above = owner->window();
    if (above) {
        // winId() creates the native window, so windowHandle() exists for setTransientParent.
        window->winId();
        if (QWindow* aboveHandle = above->windowHandle())
            window->windowHandle()->setTransientParent(aboveHandle);
    }
    // runModal returns after the window closes, and the unique_ptr then frees it.
    runModal(*window);
}
