/*
 * The view window's code: a framed window with the picture panel, which draws the label member
 * lblViewing, above a status line. Two flags shared by the methods steer it: m_placeholder, which
 * enterPlaceholder sets and refresh clears, and PictureModified, which refresh and repaintChanged
 * set and exportPicture clears once the export returns. The status, glyph-warning and transparency
 * updates each read m_placeholder and the label's look, so callers change those first and then
 * call the updates. A size note lasts until the picture next changes.
 */
#include "picture/uViewing.h"

#include "app/uData.h"
#include "kit/KitLook.h"
#include "kit/VornCursor.h"
#include "kit/VornPlacement.h"
#include "localisation/CommandLineTexts.h"
#include "localisation/LanguageState.h"
#include "localisation/VornLanguageEx.h"
#include "picture/ColorConversion.h"
#include "picture/GlyphCoverage.h"
#include "picture/PictureExport.h"
#include "picture/PreviewPanel.h"
#include "picture/StatusReadout.h"
#include "picture/ViewPlacement.h"
#include "picture/ViewStatusLine.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QVBoxLayout>

namespace {
// The palette's button colour as a program Color; the panels start in it and return to it in the
// placeholder state.
Color buttonFaceColor()
{
    return fromQColor(QApplication::palette().color(QPalette::Button));
}
// The "#rrggbb" form that the style sheet in setOuterPanelColor takes.
QString colorName(Color c) { return toQColor(c).name(); }
}

TfrmView::TfrmView(QWidget* parent)
    : KitWindow(parent)
{
    setObjectName(QStringLiteral("frmView"));
    setMinimumSize(ViewMinimumSize);

    KitFrameStyle frame;
    frame.gradientStart = Qt::blue;
    frame.captionFont = designFont(QStringLiteral("Times New Roman"), 19, false, true);
    frame.captionColor = Qt::cyan;
    frame.resizable = true;
    frame.menuVariant = WindowMenuVariant::KeepSize;
    frame.closeCommand = false;  // the preview is hidden with Esc, never closed
    setFrameStyle(frame);
    // The preview opens beside the main window without taking the keyboard from it.
    setAttribute(Qt::WA_ShowWithoutActivating);

    // No margins or spacing, so the outer panel and the status line meet the frame's client edges
    // directly.
    auto* column = new QVBoxLayout(clientArea());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    pnlGeneralPanel = new QFrame(clientArea());
    pnlGeneralPanel->setObjectName(QStringLiteral("pnlGeneralPanel"));
    pnlGeneralPanel->setAutoFillBackground(true);
    // The outer panel's 5-pixel margins are the border whose colour setOuterPanelColor sets around
    // the picture panel.
    auto* inner = new QVBoxLayout(pnlGeneralPanel);
    inner->setContentsMargins(5, 5, 5, 5);
    // The panel is given lblViewing, a member that is already built when the constructor body
    // runs.
    pnlViewing = new PreviewPanel(lblViewing, pnlGeneralPanel);
    pnlViewing->setObjectName(QStringLiteral("pnlViewing"));
    pnlViewing->setAccessibleName(QStringLiteral("Picture"));
    // The window shows the arrow, the picture the wait cursor.
    SetProgramCursor(this, cur3DArrow);
    SetProgramCursor(pnlViewing, cur3DWait);
    inner->addWidget(pnlViewing);
    // The whole-picture indicator depends on the panel's size.
    connect(pnlViewing, &PreviewPanel::resized, this, &TfrmView::updateStatus);
    // Stretch 1: the picture panel takes all the height the status line leaves.
    column->addWidget(pnlGeneralPanel, 1);

    // Made after the resized connection above, which is why updateStatus and updateGlyphWarning
    // return early while stbViewing is still null.
    stbViewing = new ViewStatusLine(clientArea());
    column->addWidget(stbViewing);

    setPanelColor(buttonFaceColor());
    setOuterPanelColor(buttonFaceColor());
    // Only a starting size; placeAtCreation later sets the real size and place.
    resize(ViewDesignSize);
}

void TfrmView::placeAtCreation(QSize mainWindowSize)
{
    const QRect rect = viewWindowRect(WorkArea(), mainWindowSize, StoredWindowPlaces());
    // The computed size never goes below ViewMinimumSize, while the corner stays where
    // viewWindowRect put it.
    resize(rect.size().expandedTo(ViewMinimumSize));
    move(rect.topLeft());
}

void TfrmView::enterPlaceholder()
{
    // Set first: updateGlyphWarning, called last, reads it and leaves out the label's glyph
    // warnings for the prompt.
    m_placeholder = true;
    setPanelColor(buttonFaceColor());
    setOuterPanelColor(buttonFaceColor());
    lblViewing.setLook(placeholderLook(lt::PreviewPrompt(), buttonFaceColor()));
    pnlViewing->setLabelPosition(QPoint(EdgeWidth, EdgeWidth));
    // Indicator -1 means no whole-picture mark and so an empty tip, as in updateStatus.
    stbViewing->setSize(QStringLiteral("0"), QStringLiteral("0"), -1, QString());
    updateGlyphWarning();
}

void TfrmView::refresh()
{
    // Any change makes the note about the loaded picture stale.
    m_sizeNote.reset();
    pnlViewing->setLabelPosition(QPoint(EdgeWidth, EdgeWidth));
    // The flag must be cleared before the updates below, since each of them reads it; the prompt
    // text is dropped so it does not stay as the picture's text.
    if (m_placeholder) {
        lblViewing.setText(QString());
        m_placeholder = false;
    }
    updateStatus();
    updateGlyphWarning();
    updateTransparencyNote();
    PictureModified = true;
    pnlViewing->update();
}

void TfrmView::updateGlyphWarning()
{
    if (!stbViewing)
        return;
    QStringList lines;
    if (m_sizeNote) {
        const auto number = [](int value) { return QString::number(value); };
        // One arg() call: a "%" in the file's name must not take a later value.
        lines << lt::RenderSizeDiffers().arg(m_sizeNote->file, number(m_sizeNote->drawn.width()),
                                             number(m_sizeNote->drawn.height()), number(m_sizeNote->recorded.width()),
                                             number(m_sizeNote->recorded.height()), m_sizeNote->fontUsed);
    }
    // Only real text is checked against the font; a placeholder or empty label adds no lines.
    if (!m_placeholder && lblViewing.hasText()) {
        const LabelLook& look = lblViewing.look();
        lines += glyphWarnings(m_glyphCheck.coverage(look.text, look.font), look.font.family(), CurrentLanguage());
    }
    // With no note and no warnings, an empty string is passed.
    stbViewing->setGlyphWarning(lines.join(QChar(u'\n')));
}

void TfrmView::setSizeNote(const SizeNote& note)
{
    m_sizeNote = note;
    updateGlyphWarning();
}

void TfrmView::repaintChanged()
{
    // The note speaks of the loaded picture, which this one no longer is.
    if (m_sizeNote) {
        // The warning is rebuilt only when there was a note to drop.
        m_sizeNote.reset();
        updateGlyphWarning();
    }
    PictureModified = true;
    pnlViewing->update();
}

void TfrmView::updateStatus()
{
    if (!stbViewing)
        return;
    const StatusReadout readout = statusReadout(lblViewing.hasText(), m_placeholder, lblViewing.size(), pnlViewing->size());
    QString tip;
    // Example: indicator 1 gives the whole-picture caption, NoYes[1]'s text and " |"; a negative
    // indicator leaves the tip empty.
    if (readout.indicator >= 0)
        tip = lt::WholeImageIndication() + lt::NoYes[readout.indicator]() + QStringLiteral(" |");
    stbViewing->setSize(readout.width, readout.height, readout.indicator, tip);
}

void TfrmView::applyLanguage()
{
    setTitleText(lt::PreviewTitle());
    stbViewing->setCaptions(lt::PictureHeading(), lt::WidthCaption(), lt::HeightCaption());
    // The prompt is redrawn in the new language; otherwise the read-out and the glyph warnings are
    // rebuilt, because glyphWarnings takes CurrentLanguage().
    if (m_placeholder) {
        lblViewing.setText(lt::PreviewPrompt());
        pnlViewing->update();
    } else {
        updateStatus();
        updateGlyphWarning();
    }
    updateTransparencyNote();
}

void TfrmView::setTransparent(bool transparent)
{
    // No change returns early, so the size note stays and PictureModified is left as it was.
    if (lblViewing.look().transparent == transparent)
        return;
    lblViewing.setTransparent(transparent);
    updateTransparencyNote();
    repaintChanged();
}

void TfrmView::updateTransparencyNote()
{
    const bool shown = lblViewing.look().transparent && !m_placeholder;
    stbViewing->setTransparencyNote(shown ? lt::TransparentStatus() : QString());
}

void TfrmView::setPanelColor(Color color)
{
    // The panel and the label's background always take the same colour.
    pnlViewing->setPanelColor(color);
    lblViewing.setBackground(color);
}

void TfrmView::setOuterPanelColor(Color color)
{
    // The "#pnlGeneralPanel" selector matches only that object name, so the picture panel inside
    // keeps its own colour.
    pnlGeneralPanel->setStyleSheet(QStringLiteral("#pnlGeneralPanel { background-color: %1; }").arg(colorName(color)));
}

ExportFileNames TfrmView::exportPicture(const TextImageParams& params, const QString& baseName, ImageFormat format,
                                        const std::vector<int>& alsoScales)
{
    // If the export throws, the next line is skipped and PictureModified stays set.
    const ExportFileNames names = ::exportPicture(lblViewing, params, baseName, format, CurrentLanguage(), alsoScales);
    PictureModified = false;
    return names;
}

void TfrmView::showHint(const QString& longHint) { stbViewing->showHint(longHint); }

void TfrmView::keyPressEvent(QKeyEvent* event)
{
    // Esc only hides the window; any other key goes to KitWindow.
    if (event->key() == Qt::Key_Escape) {
        hide();
        event->accept();
        return;
    }
    KitWindow::keyPressEvent(event);
}
