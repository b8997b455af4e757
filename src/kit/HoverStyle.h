#pragma once
// What the kit's hover controls change while the mouse is over them: the text
// colour and the font style. The control keeps its own look and restores it
// when the mouse leaves.

#include <QColor>
#include <QFont>

struct HoverFontStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    static HoverFontStyle of(const QFont& font)
    {
        return {font.bold(), font.italic(), font.underline(), font.strikeOut()};
    }
    void applyTo(QFont& font) const
    {
        font.setBold(bold);
        font.setItalic(italic);
        font.setUnderline(underline);
        font.setStrikeOut(strikeOut);
    }
    friend bool operator==(const HoverFontStyle&, const HoverFontStyle&) = default;
};

// The hover state of one control: the values shown while the mouse is over it
// and the look saved at the mouse's entry.
class HoverLook {
public:
    QColor colorMove{255, 255, 255};
    HoverFontStyle styleMove;

    bool hovered() const { return m_hovered; }

    // Saves the current look and gives the hover look; the control applies the
    // results. Entering twice without leaving changes nothing.
    bool enter(QColor& color, QFont& font)
    {
        if (m_hovered)
            return false;
        m_hovered = true;
        m_savedColor = color;
        m_savedStyle = HoverFontStyle::of(font);
        color = colorMove;
        styleMove.applyTo(font);
        return true;
    }
    bool leave(QColor& color, QFont& font)
    {
        if (!m_hovered)
            return false;
        m_hovered = false;
        color = m_savedColor;
        m_savedStyle.applyTo(font);
        return true;
    }
    // A colour the control is given while the mouse is over it is the one the
    // mouse's leaving brings back; the hover colour stays until then. Tells
    // whether the control shows the colour now.
    bool takeColor(const QColor& color)
    {
        if (!m_hovered)
            return true;
        m_savedColor = color;
        return false;
    }

private:
    bool m_hovered = false;
    QColor m_savedColor;
    HoverFontStyle m_savedStyle;
};
