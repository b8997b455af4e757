#pragma once
// The font-name list (cmbFontName): every family the screen offers, each once,
// sorted without regard to case, each marked as scalable or not. It is built
// again when the installed fonts change, keeping the chosen name.

#include <QComboBox>
#include <QStringList>

class FontNameBox : public QComboBox {
    Q_OBJECT
public:
    explicit FontNameBox(QWidget* parent = nullptr);

    // Selects a name compared without regard to case; a name that is not in the
    // list leaves the list with no selection.
    void selectName(const QString& name);

    // The longest name, the first one in list order among equally long ones.
    QString longestFontName() const;

    // The families, sorted without regard to case, each once.
    static QStringList sortedFamilies(QStringList families);

    void rebuild();
};
