#pragma once
// The font-name list (cmbFontName): every family the screen offers, each once
// by its plain name, sorted without regard to case, each marked as scalable or
// not. It is built again when the installed fonts change, keeping the chosen
// name. Its entries drop down on the list's own pale yellow.

#include <QComboBox>
#include <QImage>
#include <QStringList>

class FontNameBox : public QComboBox {
    Q_OBJECT
public:
    explicit FontNameBox(QWidget* parent = nullptr);
    // The list in its own font from the start: a font given once the list is
    // filled lays every entry out again.
    FontNameBox(const QFont& font, QWidget* parent);

    // Selects a name compared without regard to case; a name that is not in the
    // list leaves the list with no selection.
    void selectName(const QString& name);

    // The longest name, the first one in list order among equally long ones.
    QString longestFontName() const;

    // The families, sorted without regard to case, each once.
    static QStringList sortedFamilies(QStringList families);

    // The names the list shows for the font system's families: a family that
    // several foundries make ("Nimbus Sans [URW ]", "Nimbus Sans [urw]") once by
    // its plain name, the generic names that stand for some other family
    // ("Sans Serif", "Serif", "Monospace") left out; sorted, each once.
    static QStringList familyNames(const QStringList& families);

    void rebuild();

    // The mark of a scalable font, drawn on any thread.
    static QImage drawScalableMark();

private:
    // The list's look and entries, after its font.
    void fill();
};
