#pragma once
// The rules of the kit's message box that need no window: what each kind
// shows and plays, where its buttons sit, how a text splits into lines and how
// large the box becomes. The window only wires them.

#include "kit/VornPlacement.h"
#include "localisation/LangText.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

class QFont;

// 0 and 1 are the information and error messages, 3 and 9 the questions, 4 the
// exit confirmation; the others are warnings of different weight.
enum MessageKind : quint8 {
    MessageInformation = 0,
    MessageError = 1,
    MessageWarningYesCancel = 2,
    MessageQuestion = 3,
    MessageExitConfirm = 4,
    MessageLoudWarningCancel = 5,
    MessageLoudWarningClose = 6,
    MessageStrongQuestion = 7,
    MessageStrongWarningCancel = 8,
    MessageSaveChanges = 9,
};
inline constexpr int MessageKindCount = 10;

enum class MessageSound { Exclamation, Asterisk, Incorrect };
enum class MessageIcon { Information, Error, Warning, Question };
enum class MessageButtonText { Hidden, Yes, No, Cancel, Close };

// The message font: the design font, or the design face with another colour,
// size and weight.
struct MessageFontLook {
    bool design = true;
    QRgb color = 0;
    int pointSize = 0;
    bool bold = false;
};

struct MessageKindLook {
    MessageSound sound;
    MessageIcon icon;
    MessageButtonText left;
    MessageButtonText middle;
    MessageButtonText right;
    MessageFontLook font;
};

// A kind outside 0..9 shows as kind 0.
MessageKindLook MessageKindLookOf(int kind);

// The caption of a shown button; Hidden has none.
LangText MessageButtonCaption(MessageButtonText text);

// The SystemBeep code of a beep; Incorrect is the stored sound, not a beep.
int MessageBeepCode(MessageSound sound);

// Sizes of the window as designed.
inline constexpr int MessageBoxMinWidth = 218;
inline constexpr int MessageBoxMinHeight = 114;
inline constexpr int MessageBoxSaveChangesMinWidth = 300;
inline constexpr QSize MessageBoxDesignClient{292, 80};
inline constexpr QPoint MessageIconPos{8, 8};
inline constexpr int MessageIconSize = 32;
inline constexpr QPoint MessageTextPos{48, 10};
inline constexpr QSize MessageButtonStripSize{255, 30};
inline constexpr int MessageButtonHeight = 25;
// What a button adds to its caption's width: room for its picture and margins.
inline constexpr int MessageButtonExtraWidth = 32;

// Left edges of the buttons in the strip; -1 for a hidden one. Only kind 9
// shows the middle button; otherwise the left button takes its place, so a
// visible pair sits at 80 and 160.
struct MessageButtonPlaces {
    int left;
    int middle;
    int right;
};
MessageButtonPlaces MessageButtonPlacesOf(int kind);

// The lines of a message: CR, LF and CR LF each start a new line.
QStringList MessageLines(const QString& text);

// The widest the text may be for the box to stay within the work area's width.
int MessageTextWidthLimit(int workAreaWidth, int borderThickness);
// The lines as the box shows them within a width: a line wider than that
// breaks at its blanks, and a word wider than that (a long file name) keeps
// its beginning and end with "…" in the middle. No limit when it is 0 or less.
QStringList MessageLinesWithin(const QFont& font, const QStringList& lines, int maxWidth);

// Tabs stop every eight average character widths of the font.
qreal MessageTabStop(const QFont& font);
// The size the text takes in the font: the widest line with its tabs
// expanded, and one line height for every line.
QSize MessageTextSize(const QFont& font, const QStringList& lines);

// The window's size at its first activation, from the caption bar's height,
// the frame's border thickness and the text's size; never below 218 x 114,
// kind 9 never below 300 wide, no maximum.
struct MessageLayoutInput {
    int kind = 0;
    int captionBarHeight = 0;
    int borderThickness = 0;
    QSize textSize;
};
QSize MessageBoxSize(const MessageLayoutInput& input);

// Where the button strip goes so that its bottom-right corner is the client
// area's; its left may be negative in a narrow window.
QPoint MessageButtonStripPos(QSize clientSize);

// Over the owner when one is given (a height of 0 means none) and the box fits
// over it, otherwise centred on the work area.
QPoint MessageBoxPlace(const QRect& workArea, const OwnerRect& owner, QSize boxSize);
