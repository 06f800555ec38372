// How a number box reads a pasted text: a written amount goes in bare,
// anything its keys could not type is refused; a refusal brings one message
// though the message takes the focus from the box.
#include "rules/Eingabefelder.h"
#include "platform/UserInput.h"

#include "platform/Controls.h"
#include "platform/Dialoge.h"
#include "platform/Windows.h"

#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Answers every message as a real message box comes and goes: it becomes the
// active window, so the box the user typed into loses the focus, and gives it
// back when it is answered. Keeps each text with what the box showed.
class FokusNehmendeMeldung : public platform::DialogResponder {
public:
    FokusNehmendeMeldung(QWidget& meldung, QWidget& fenster, platform::TextBox& box)
        : meldung_(meldung), fenster_(fenster), box_(box) {
        vorher_ = platform::setDialogResponder(this);
    }
    ~FokusNehmendeMeldung() override { platform::setDialogResponder(vorher_); }
    platform::DialogAnswer respond(const platform::DialogRequest& r) override {
        QApplication::setActiveWindow(&meldung_);
        gesehen.push_back(r.text + QStringLiteral(" | ") + box_.text());
        QApplication::setActiveWindow(&fenster_);
        platform::DialogAnswer antwort;
        antwort.button = platform::vbOK;
        return antwort;
    }
    QStringList gesehen;

private:
    QWidget& meldung_;
    QWidget& fenster_;
    platform::TextBox& box_;
    platform::DialogResponder* vorher_ = nullptr;
};

// A box that refuses "9" as it is typed and checks it again on leaving,
// where it also shows its value with a unit.
TEST(EingabeAblehnen, MessageTakingTheFocusBringsNoSecondMessage) {
    platform::Form fenster;
    platform::TextBox box{&fenster};
    platform::TextBox andere{&fenster};
    andere.move(0, 600, 1200, 300);
    QWidget meldung;
    meldung.resize(100, 50);
    auto ablehnen = [&] {
        rules::EingabeAblehnen(box, QStringLiteral("Höchstens 8!"), QStringLiteral("Titel"));
    };
    box.onChange = [&] {
        if (box.changedByUser() && box.text().startsWith(u'9')) ablehnen();
    };
    box.onLostFocus = [&] {
        if (box.text().startsWith(u'9')) ablehnen();
        if (!rules::WirdAbgelehnt(box) && !box.text().endsWith(u'%'))
            box.setText(box.text() + QStringLiteral(" %"));
    };
    rules::Zahlfeld(box, {}, ablehnen);
    fenster.showForm();
    meldung.show();
    QApplication::setActiveWindow(&fenster);
    FokusNehmendeMeldung meldungen(meldung, fenster, box);
    auto* e = qobject_cast<QLineEdit*>(box.widget());
    ASSERT_NE(e, nullptr);

    const struct {
        const char* tasten;
        const char* gesehen; // message | what the box shows meanwhile
    } faelle[] = {
        {"9", "Höchstens 8! | 9"},
        {"4x", "Höchstens 8! | 4"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.tasten);
        box.setText(QStringLiteral("5 %"));
        box.setFocus();
        ASSERT_TRUE(e->hasFocus());
        e->selectAll();
        meldungen.gesehen.clear();
        xvktest::typeText(e, QString::fromUtf8(f.tasten));
        EXPECT_EQ(meldungen.gesehen.join(u'\n').toStdString(), f.gesehen);
        EXPECT_EQ(box.text(), QStringLiteral("5 %"));
        EXPECT_FALSE(rules::WirdAbgelehnt(box));
    }
    // Left for real, the box shows its unit.
    box.setText(QStringLiteral("7"));
    andere.setFocus();
    EXPECT_EQ(box.text(), QStringLiteral("7 %"));
}

TEST(EingefuegteZahl, WrittenAmountsGoInBareOthersAreRefused) {
    struct Fall {
        const char16_t* text;
        const char16_t* zeichen;
        char16_t einheit;
        const char16_t* ergebnis; // nullptr: refused
    } faelle[] = {
        {u"1.234,56 €", u",", u'€', u"1234,56"},
        {u" 2.800 ", u",", u'€', u"2800"},
        {u"1.234.567,5", u",", u'€', u"1234567,5"},
        {u"-2.500,50", u",-", u'€', u"-2500,50"},
        {u"3,5 %", u",", u'%', u"3,5"},
        {u"2500", u",", 0, u"2500"},
        {u"1.5", u",", u'€', nullptr},     // no group of three: an English decimal point
        {u"12.34,5", u",", u'€', nullptr}, // a group of two
        {u"5 %", u",", u'€', nullptr},     // the unit of another box
        {u"-2500", u",", u'€', nullptr},   // a sign the box cannot type
        {u"2500abc", u",", u'€', nullptr},
        {u"35\a00", u",", u'€', nullptr},
        {u"3\t500", u",", u'€', nullptr},
        {u"1e9", u",", u'€', nullptr},
        {u"€ 100", u",", u'€', nullptr}, // the unit stands after the number
    };
    for (const Fall& f : faelle) {
        const QString text = QString::fromUtf16(f.text);
        const auto r = rules::EingefuegteZahl(text, QString::fromUtf16(f.zeichen), QChar(f.einheit));
        if (!f.ergebnis)
            EXPECT_FALSE(r.has_value()) << text.toStdString();
        else
            EXPECT_EQ(r.value_or(QStringLiteral("(abgelehnt)")), QString::fromUtf16(f.ergebnis))
                << text.toStdString();
    }
}

} // namespace
