/*
 * Puts the program's texts, in the dialog language, onto the toolkit's colour, print and file
 * dialogs. Each localiser walks its table from DialogTexts and finds the widget behind each
 * control number. OK, Cancel and Help go to the dialog's button row, and the other colour and
 * print controls are found through tables of object names. The file dialog's texts mostly go
 * through the toolkit's own label setters. The colour dialog's unnamed controls first get names by
 * matching the toolkit's translated texts, and ShowWatcher, made by LocalizeOnShow, reruns a
 * localiser at every show and after every language change.
 */
#include "localisation/CommonDialogs.h"

#include "kit/VornUnitEx.h"
#include "localisation/LanguageState.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPushButton>

namespace {

// Calls its function at each show event of the object it watches.
class ShowWatcher : public QObject {
public:
    // The watcher is the watched object's child, so it is destroyed with the dialog; the filter
    // goes on that same object.
    ShowWatcher(QObject* watched, std::function<void()> onShow)
        : QObject(watched)
        , m_onShow(std::move(onShow))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != parent())
            return QObject::eventFilter(watched, event);
        // A show event is not consumed: the texts are set first, then the dialog still receives
        // the event and shows.
        if (event->type() == QEvent::Show)
            m_onShow();
        // The toolkit puts its own translations back on a language change:
        // the dialog and its controls take it first, then the program's
        // texts go on again.
        if (event->type() == QEvent::LanguageChange) {
            // The dialog gets the language-change event here, by hand, so the toolkit's
            // retranslation runs before the program's texts go back on. Returning true keeps the
            // event from being delivered again and overwriting them. A hidden dialog keeps the
            // toolkit's texts until its next show.
            watched->event(event);
            // The cast holds because the watcher is made only by LocalizeOnShow, on a QDialog.
            if (static_cast<QWidget*>(watched)->isVisible())
                m_onShow();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onShow;
};

// Every dialog template numbers its OK, Cancel and Help buttons alike.
constexpr int OkControl = 1;
constexpr int CancelControl = 2;
constexpr int HelpControl = 1038;
// setDialogTexts switches on these three numbers for every dialog's enum, so the build stops if a
// Help value drifts from 1038.
static_assert(int(ColorDialogControl::Help) == HelpControl && int(PrintDialogControl::Help) == HelpControl);

// Where a text goes in a toolkit dialog: the object name of the control and,
// where the name is not unique in the dialog, of the control's parent.
struct ControlPlace {
    int control;
    const char* parent;
    const char* name;
};

// The colour dialog's controls have no names of their own; the localiser
// names them (by the toolkit's own texts) before it first sets its texts.
constexpr ControlPlace ColorPlaces[]{
    {int(ColorDialogControl::AddCustom), nullptr, "btnAddCustom"},
    {int(ColorDialogControl::Hue), nullptr, "lblHue"},
    {int(ColorDialogControl::Saturation), nullptr, "lblSat"},
    {int(ColorDialogControl::Luminosity), nullptr, "lblLum"},
    {int(ColorDialogControl::Red), nullptr, "lblRed"},
    {int(ColorDialogControl::Green), nullptr, "lblGreen"},
    {int(ColorDialogControl::Blue), nullptr, "lblBlue"},
};

// The print dialog's own names. "Print to file" labels the output file the
// toolkit prints to, "from:" is the page-range option before the first page
// number and "to:" the label before the last.
constexpr ControlPlace PrintPlaces[]{
    {int(PrintDialogControl::Properties), "printerGroup", "properties"},
    {int(PrintDialogControl::PrintToFile), "printerGroup", "lOutput"},
    {int(PrintDialogControl::All), "gbPrintRange", "printAll"},
    {int(PrintDialogControl::Selection), "gbPrintRange", "printSelection"},
    {int(PrintDialogControl::Pages), "gbPrintRange", "pagesRadioButton"},
    {int(PrintDialogControl::RangeGroup), nullptr, "gbPrintRange"},
    {int(PrintDialogControl::CopiesGroup), "copiesTab", "groupBox"},
    {int(PrintDialogControl::PrinterGroup), nullptr, "printerGroup"},
    {int(PrintDialogControl::From), "gbPrintRange", "printRange"},
    {int(PrintDialogControl::To), "gbPrintRange", "label_3"},
    {int(PrintDialogControl::NumberOfCopies), "groupBox", "label"},
    {int(PrintDialogControl::Name), "printerGroup", "label"},
    {int(PrintDialogControl::Type), "printerGroup", "label_3"},
    {int(PrintDialogControl::Where), "printerGroup", "label_2"},
};

// Returns the widget of the first ControlPlace with that number, or null when the number is not in
// the table or either name is not found. Example: PrintDialogControl::To looks for "gbPrintRange",
// then for "label_3" beneath it, which keeps it apart from the "label_3" under "printerGroup" that
// Type uses.
QWidget* findPlace(QWidget& dialog, std::span<const ControlPlace> places, int control)
{
    for (const ControlPlace& place : places) {
        if (place.control != control)
            continue;
        QWidget* root = &dialog;
        if (place.parent) {
            root = dialog.findChild<QWidget*>(QLatin1String(place.parent));
            if (!root)
                return nullptr;
        }
        return root->findChild<QWidget*>(QLatin1String(place.name));
    }
    return nullptr;
}

void setControlText(QWidget* control, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        group->setTitle(text);
}

// The button-row buttons: OK, Cancel and Help.
QPushButton* rowButton(QWidget& dialog, QDialogButtonBox::StandardButton which)
{
    // This is the first button box among all descendants; the result is null when there is none or
    // the box lacks that button.
    auto* box = dialog.findChild<QDialogButtonBox*>();
    return box ? box->button(which) : nullptr;
}

template <typename Control>
void setDialogTexts(QWidget& dialog, std::span<const DialogControlText<Control>> table,
                    std::span<const ControlPlace> places)
{
    // Read once, so every text of one pass is in one language.
    const LanguageIndex language = DialogLanguage();
    for (const auto& [control, text] : table) {
        QWidget* target = nullptr;
        switch (int(control)) {
        case OkControl: target = rowButton(dialog, QDialogButtonBox::Ok); break;
        case CancelControl: target = rowButton(dialog, QDialogButtonBox::Cancel); break;
        case HelpControl: target = rowButton(dialog, QDialogButtonBox::Help); break;
        // Numbers absent from the places table (the colour dialog's DefineCustom and two samples,
        // the print dialog's Status and Comment) give null and are skipped.
        default: target = findPlace(dialog, places, int(control)); break;
        }
        if (target)
            setControlText(target, text.in(language));
    }
}

// Matches each toolkit source text, translated into the toolkit's present language, against the
// text of every still-unnamed label or button, and the first match takes the name. This works only
// while the controls show the toolkit's own texts, so it must run before setDialogTexts changes
// them.
void nameColorDialogControls(QColorDialog& dialog)
{
    const struct {
        const char* toolkitText;
        const char* name;
    } controls[]{{"&Add to Custom Colors", "btnAddCustom"}, {"Hu&e:", "lblHue"}, {"&Sat:", "lblSat"},
                 {"&Val:", "lblLum"},  {"&Red:", "lblRed"},  {"&Green:", "lblGreen"},
                 {"Bl&ue:", "lblBlue"}};
    for (const auto& control : controls) {
        const QString text = QColorDialog::tr(control.toolkitText);
        for (QWidget* widget : dialog.findChildren<QWidget*>()) {
            const auto* label = qobject_cast<QLabel*>(widget);
            const auto* button = qobject_cast<QAbstractButton*>(widget);
            if (widget->objectName().isEmpty() && ((label && label->text() == text) || (button && button->text() == text))) {
                widget->setObjectName(QLatin1String(control.name));
                break;
            }
        }
    }
}

// Returns null when the dialog has no button box; otherwise it returns the existing Help button,
// or a new one that the box adds and owns.
QPushButton* helpButtonOf(QDialog& dialog)
{
    auto* box = dialog.findChild<QDialogButtonBox*>();
    if (!box)
        return nullptr;
    if (QPushButton* help = box->button(QDialogButtonBox::Help))
        return help;
    return box->addButton(QDialogButtonBox::Help);
}

}  // namespace

void LocalizeColorDialog(QColorDialog& dialog)
{
    // A dialog named once keeps its names, so later calls (each show, each language change) skip
    // the matching, which would find nothing once the program's texts replace the toolkit's.
    if (!dialog.findChild<QWidget*>(QStringLiteral("lblHue")))
        nameColorDialogControls(dialog);
    setDialogTexts(dialog, ColorDialogTexts(), ColorPlaces);
}

void LocalizePrintDialog(QPrintDialog& dialog)
{
    setDialogTexts(dialog, PrintDialogTexts(PrintDialogVariantFor(OsVersionCode())), PrintPlaces);
}

QPushButton* colorDialogHelpButton(QColorDialog& dialog) { return helpButtonOf(dialog); }

QPushButton* fileDialogHelpButton(QFileDialog& dialog) { return helpButtonOf(dialog); }

void LocalizeFileDialog(QFileDialog& dialog, int kind)
{
    const LanguageIndex language = DialogLanguage();
    auto* box = dialog.findChild<QDialogButtonBox*>();
    for (const auto& [control, text] : FileDialogTexts(kind)) {
        const QString shown = text.in(language);
        switch (control) {
        case FileDialogControl::Ok: dialog.setLabelText(QFileDialog::Accept, shown); break;
        case FileDialogControl::Cancel: dialog.setLabelText(QFileDialog::Reject, shown); break;
        case FileDialogControl::Help:
            // No Help button is added here; fileDialogHelpButton does that and must run first for
            // this text to land.
            if (QPushButton* help = box ? box->button(QDialogButtonBox::Help) : nullptr)
                help->setText(shown);
            break;
        case FileDialogControl::ReadOnly:
            if (auto* readOnly = dialog.findChild<QCheckBox*>(QString::fromLatin1(ReadOnlyCheckBoxName)))
                readOnly->setText(shown);
            break;
        case FileDialogControl::FileType: dialog.setLabelText(QFileDialog::FileType, shown); break;
        case FileDialogControl::FileName: dialog.setLabelText(QFileDialog::FileName, shown); break;
        case FileDialogControl::Folder: dialog.setLabelText(QFileDialog::LookIn, shown); break;
        }
    }
}

void LocalizeOnShow(QDialog& dialog, std::function<void()> localize)
{
    // The dialog owns the watcher as its child, so the pointer is dropped; each call adds one more
    // watcher, and each reruns its own function.
    new ShowWatcher(&dialog, std::move(localize));
}
