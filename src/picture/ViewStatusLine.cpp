/*
 * Builds the view window's status line as a frame holding a stacked widget and a size grip. The
 * stack's page 0 is a hint label and page 1 is the info row: the whole-picture indicator, the
 * title and size captions with their values, a hidden transparency note and a hidden warning mark.
 * Setters write straight into those labels, and most getters read the labels back (text,
 * visibility, tooltip), so the labels are the state, apart from the indicator's number and its
 * full tip. showHint flips between the pages according to whether its text is empty.
 */
#include "picture/ViewStatusLine.h"

#include "kit/HintPart.h"
#include "kit/KitLook.h"
#include "kit/MenuImages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSizeGrip>
#include <QStackedWidget>
#include <QStyle>

namespace {

// The colour goes in as a one-rule style sheet. Only labels that are given a name get an object
// name, so the separator labels stay unnamed.
QLabel* makeLabel(QWidget* parent, const QString& text, const QFont& font, const char* color, const char* name = nullptr)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(QString::fromLatin1(color)));
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    return label;
}

}  // namespace

ViewStatusLine::ViewStatusLine(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("stbViewing"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Height is 18, so the line never grows with its fonts.
    setFixedHeight(Height);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("nbkStatus"));
    // Stretch 1 gives the pages all the width that the grip does not take.
    row->addWidget(m_pages, 1);

    m_hint = makeLabel(m_pages, QString(), designFont(QStringLiteral("Times New Roman"), 15, false, true), "blue", "lblHint");
    m_hint->setAlignment(Qt::AlignCenter);
    // Added first, so it is page 0. showHint and hintPageShown depend on the hint being index 0
    // and the info page index 1.
    m_pages->addWidget(m_hint);

    auto* info = new QWidget(m_pages);
    info->setObjectName(QStringLiteral("pgInfo"));
    auto* line = new QHBoxLayout(info);
    line->setContentsMargins(5, 0, 0, 0);
    line->setSpacing(0);
    m_indicator = new QLabel(info);
    m_indicator->setObjectName(QStringLiteral("imgWhole"));
    // A fixed square keeps the row's layout unchanged when setSize clears the picture for an
    // indicator of -1.
    m_indicator->setFixedSize(MenuImageSize, MenuImageSize);
    line->addWidget(m_indicator);
    line->addSpacing(5);
    auto* bevel = new QFrame(info);
    bevel->setFrameStyle(QFrame::VLine | QFrame::Raised);
    bevel->setFixedWidth(3);
    line->addWidget(bevel);
    line->addSpacing(5);

    m_title = makeLabel(info, QString(), designFont(QStringLiteral("Tahoma"), 13, true), "purple", "lblTitle");
    // A fixed width keeps the captions after the title in place whatever length the title has.
    m_title->setFixedWidth(80);
    line->addWidget(m_title);
    line->addWidget(makeLabel(info, QStringLiteral(" - "), designFont(QStringLiteral("Tahoma"), 15, true), "black"));
    m_widthCaption = makeLabel(info, QString(), designFont(QStringLiteral("Times New Roman"), 13), "maroon", "lblWidthCaption");
    line->addWidget(m_widthCaption);
    // The separators without a font of their own use the frame's font().
    line->addWidget(makeLabel(info, QStringLiteral(": "), font(), "black"));
    m_widthValue = makeLabel(info, QStringLiteral("0"), designFont(QStringLiteral("Tahoma"), 12, true), "black", "lblWidth");
    line->addWidget(m_widthValue);
    line->addWidget(makeLabel(info, QStringLiteral(", "), font(), "black"));
    m_heightCaption = makeLabel(info, QString(), designFont(QStringLiteral("Times New Roman"), 13), "maroon", "lblHeightCaption");
    line->addWidget(m_heightCaption);
    line->addWidget(makeLabel(info, QStringLiteral(": "), font(), "black"));
    m_heightValue = makeLabel(info, QStringLiteral("0"), designFont(QStringLiteral("Tahoma"), 12, true), "black", "lblHeight");
    line->addWidget(m_heightValue);
    m_transparency = makeLabel(info, QString(), designFont(QStringLiteral("Times New Roman"), 13, false, true), "teal",
                               "lblTransparent");
    // Stays hidden until setTransparencyNote receives a non-empty note.
    m_transparency->hide();
    line->addWidget(m_transparency);
    line->addStretch(1);
    // After the stretch, so showing it moves nothing the read-out shows.
    m_glyphMark = new QLabel(info);
    m_glyphMark->setObjectName(QStringLiteral("imgGlyphWarning"));
    m_glyphMark->setFixedSize(MenuImageSize, MenuImageSize);
    // Its picture comes from the icon theme, a search through the theme's
    // folders: it is looked up when the mark is first shown, not while the
    // program starts.
    m_glyphMark->setScaledContents(true);
    m_glyphMark->hide();
    line->addWidget(m_glyphMark);
    line->addSpacing(2);
    m_pages->addWidget(info);
    // The info page is the one showing after construction.
    m_pages->setCurrentWidget(info);

    m_grip = new QSizeGrip(this);
    m_grip->setObjectName(QStringLiteral("imgSizeGrip"));
    m_grip->setFixedSize(16, 16);
    // Stretch 0 and bottom alignment keep the grip at its 16x16 in the lower right corner.
    row->addWidget(m_grip, 0, Qt::AlignBottom);
}

void ViewStatusLine::setCaptions(const QString& title, const QString& width, const QString& height)
{
    m_title->setText(title);
    m_widthCaption->setText(width);
    m_heightCaption->setText(height);
}

void ViewStatusLine::setSize(const QString& width, const QString& height, int indicator, const QString& indicatorTip)
{
    m_widthValue->setText(width);
    m_heightValue->setText(height);
    // Kept as a number for indicator(), since the label itself holds only a picture.
    m_indicatorState = indicator;
    // Any negative value clears the picture. Other values pass straight to MenuImage as its index.
    if (indicator < 0)
        m_indicator->clear();
    else
        m_indicator->setPixmap(MenuImage(indicator));
    // The whole text is kept for indicatorTip(). The label's tooltip gets only what TooltipPartOf
    // returns from it.
    m_indicatorTip = indicatorTip;
    m_indicator->setToolTip(TooltipPartOf(indicatorTip));
}

void ViewStatusLine::showHint(const QString& longHint)
{
    m_hint->setText(longHint);
    // An empty text selects page 1 (info) and any other text selects page 0 (hint).
    m_pages->setCurrentIndex(longHint.isEmpty() ? 1 : 0);
}

void ViewStatusLine::setGlyphWarning(const QString& tooltip)
{
    m_glyphMark->setToolTip(tooltip);
    // The picture is null only until the first non-empty tooltip arrives, so it is fetched once
    // and kept. An empty tooltip later hides the mark but leaves the picture in place.
    if (!tooltip.isEmpty() && m_glyphMark->pixmap().isNull())
        m_glyphMark->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(MenuImageSize, MenuImageSize));
    m_glyphMark->setVisible(!tooltip.isEmpty());
}

void ViewStatusLine::setTransparencyNote(const QString& note)
{
    // The prefix makes the note read on after the height, so the note "clear" shows as ", clear".
    m_transparency->setText(note.isEmpty() ? QString() : QStringLiteral(", ") + note);
    m_transparency->setVisible(!note.isEmpty());
}

// Returns the label text with its leading ", " when visible, and an empty string when hidden.
QString ViewStatusLine::transparencyNote() const { return m_transparency->isHidden() ? QString() : m_transparency->text(); }

bool ViewStatusLine::glyphWarningShown() const { return !m_glyphMark->isHidden(); }
QString ViewStatusLine::glyphWarningTip() const { return m_glyphMark->toolTip(); }

// Page 0 is the hint page.
bool ViewStatusLine::hintPageShown() const { return m_pages->currentIndex() == 0; }
QString ViewStatusLine::widthValue() const { return m_widthValue->text(); }
QString ViewStatusLine::heightValue() const { return m_heightValue->text(); }
QString ViewStatusLine::indicatorTip() const { return m_indicatorTip; }
