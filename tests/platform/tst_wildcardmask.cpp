/*
 * Checks WildcardMask, which reads a mask of letters, stars, "?" and bracket sets once and then
 * tests whole texts against it. Latin letters match in either case, while Cyrillic and Latin-1
 * letters must match exactly; sets hold only code points up to 255, and a "?" right after a star
 * needs no character. A faulty mask still constructs: isValid and fault report the fault, and the
 * first call to matches throws InvalidMask carrying the fault and the mask.
 */
#include "platform/wildcardmask.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestWildcardMask : public QObject {
    Q_OBJECT
private slots:
    void matches_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");

        QTest::newRow("star matches nothing") << u"a*b"_s << u"ab"_s << true;
        QTest::newRow("star matches a run") << u"a*b"_s << u"axyzb"_s << true;
        // A run of stars acts as one star.
        QTest::newRow("star run is one star") << u"a***b"_s << u"axb"_s << true;
        QTest::newRow("star against empty text") << u"*"_s << QString() << true;
        QTest::newRow("whole text: start") << u"a*"_s << u"ba"_s << false;
        QTest::newRow("whole text: end") << u"ab"_s << u"abc"_s << false;
        // The star must give back what it took: after "a", the final "bc" of the mask takes the
        // last two characters and the star keeps the "bc" between them.
        QTest::newRow("star gives back characters") << u"a*bc"_s << u"abcbc"_s << true;
        // "abcb" ends in "cb", so no split leaves "bc" at the end.
        QTest::newRow("star gives back, no match") << u"a*bc"_s << u"abcb"_s << false;
        // Would hang a matcher that tries every split of the text between the stars.
        QTest::newRow("many stars, long text, no match")
            << u"*a"_s.repeated(25) + u"*b"_s << u"a"_s.repeated(400) << false;

        // Each "?" needs a character, so an empty text fails.
        QTest::newRow("? needs one character") << u"?"_s << QString() << false;
        QTest::newRow("? between letters: none") << u"a?b"_s << u"ab"_s << false;
        QTest::newRow("? between letters: one") << u"a?b"_s << u"axb"_s << true;
        QTest::newRow("? between letters: two") << u"a?b"_s << u"axxb"_s << false;
        QTest::newRow("? after star ignored") << u"*?"_s << QString() << true;
        // Both "?" after the star are dropped, leaving "*x", which "x" matches.
        QTest::newRow("?? after star ignored") << u"*??x"_s << u"x"_s << true;
        QTest::newRow("? between stars ignored") << u"*?*"_s << QString() << true;
        // A "?" before the star still needs one character, so the empty text fails.
        QTest::newRow("? before star counts") << u"?*"_s << QString() << false;
        // Only a "?" right after a star is dropped; here "a" stands between them, so "a?" needs
        // two characters.
        QTest::newRow("? after letter after star counts") << u"*a?"_s << u"a"_s << false;
        QTest::newRow("query with leading ?") << u"*??AB*"_s << u"AB"_s << true;

        QTest::newRow("letters then digits later") << u"*AB*12*"_s << u"XAB-3412"_s << true;
        QTest::newRow("digits before letters") << u"*AB*12*"_s << u"X12AB"_s << false;
        // "|" in the mask is an ordinary character and matches the field separator in the text.
        QTest::newRow("| across fields") << u"*,00|A7*"_s << u"ФИЛЬТР|1 210,00|A77"_s << true;

        QTest::newRow("set of two letters") << u"*[AB]1*"_s << u"XB1"_s << true;
        QTest::newRow("set of two letters, other letter") << u"*[AB]1*"_s << u"XC1"_s << false;
        QTest::newRow("range") << u"[a-c]"_s << u"b"_s << true;
        QTest::newRow("outside range") << u"[a-c]"_s << u"d"_s << false;
        // "[z-a]" is read as the range a to z.
        QTest::newRow("range written backwards") << u"[z-a]"_s << u"m"_s << true;
        QTest::newRow("set ignores Latin case") << u"[A-C]"_s << u"b"_s << true;
        QTest::newRow("set holds Latin-1") << u"[é]"_s << u"é"_s << true;
        QTest::newRow("trailing - is a member") << u"[a-]"_s << u"-"_s << true;
        // A star inside brackets is literal, so only "*" would match and "x" does not.
        QTest::newRow("* in a set is a member") << u"[*]"_s << u"x"_s << false;
        // A "[" right after the opening bracket is a member, not the start of a new set.
        QTest::newRow("[ in a set is a member") << u"[[]"_s << u"["_s << true;
        // A "]" with no open set is an ordinary character.
        QTest::newRow("] outside a set") << u"a]"_s << u"a]"_s << true;
        QTest::newRow("lone ] is itself") << u"*]*"_s << u"x]"_s << true;
        QTest::newRow("negated set") << u"[!a]"_s << u"b"_s << true;
        // Case is folded before the set is checked: "A" counts as "a", so "[!a]" rejects it.
        QTest::newRow("negated set, member in other case") << u"[!a]"_s << u"A"_s << false;
        QTest::newRow("set of Cyrillic letters") << u"[АБ]"_s << u"А"_s << false;
        QTest::newRow("Cyrillic range") << u"[А-Я]"_s << u"Б"_s << false;
        // The range is cut at 255, so it still spans a to 255 and holds "z".
        QTest::newRow("range past 255 keeps its low part") << u"[a-я]"_s << u"z"_s << true;
        // "Ж" lies above 255 and so outside every set, even a negated one that lists only "a".
        QTest::newRow("Cyrillic never in a negated set") << u"[!a]"_s << u"Ж"_s << false;

        QTest::newRow("Latin case ignored") << u"*abc*"_s << u"XABCX"_s << true;
        QTest::newRow("Cyrillic case kept") << u"ж"_s << u"Ж"_s << false;
        QTest::newRow("Latin-1 case kept") << u"é"_s << u"É"_s << false;

        // 30 separate star runs is the most that still reads without a fault.
        QTest::newRow("30 runs of stars") << u"*a"_s.repeated(30) << u"a"_s.repeated(30) << true;
        // 40 stars in one run count as one run.
        QTest::newRow("40 stars in one run") << u"*"_s.repeated(40) << u"x"_s << true;
    }
    void matches()
    {
        QFETCH(QString, mask);
        QFETCH(QString, text);
        QFETCH(bool, expected);
        const WildcardMask compiled(mask);
        // Every mask in this table must read without a fault before it is tested.
        QVERIFY(compiled.isValid());
        QCOMPARE(compiled.fault(), MaskFault::None);
        QCOMPARE(compiled.matches(text), expected);
    }

    // Reading an invalid mask succeeds and tells why; the error comes with the first text tested, an
    // empty one too.
    void rejectsInvalidMask_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<MaskFault>("fault");
        QTest::newRow("lone [") << u"["_s << MaskFault::UnclosedSet;
        QTest::newRow("word and [ in a query") << u"*РЕМЕНЬ [*"_s << MaskFault::UnclosedSet;
        QTest::newRow("set without ] in a query") << u"*[AB*"_s << MaskFault::UnclosedSet;
        QTest::newRow("range without ]") << u"[a-"_s << MaskFault::UnclosedSet;
        QTest::newRow("negated set without ]") << u"[!"_s << MaskFault::UnclosedSet;
        // The "]" before any "[" is an ordinary character, and the "[" after it is never closed.
        QTest::newRow("] before the [") << u"]["_s << MaskFault::UnclosedSet;
        QTest::newRow("empty set") << u"[]"_s << MaskFault::EmptySet;
        QTest::newRow("empty negated set") << u"[!]"_s << MaskFault::EmptySet;
        // A dash first in a set is a fault, also after "!", while a trailing dash is a member.
        QTest::newRow("set begins with -") << u"[-a]"_s << MaskFault::SetBeginsWithDash;
        QTest::newRow("negated set begins with -") << u"[!-a]"_s << MaskFault::SetBeginsWithDash;
        // 31 runs is one more than the 30 that still read.
        QTest::newRow("31 runs of stars") << u"*a"_s.repeated(31) << MaskFault::TooManyStarRuns;
        // Dropping the "?" after a star does not join the runs around it: each "*?" still counts
        // as a run of its own.
        QTest::newRow("31 runs of stars split by ?") << u"*?"_s.repeated(31) << MaskFault::TooManyStarRuns;
    }
    void rejectsInvalidMask()
    {
        QFETCH(QString, mask);
        QFETCH(MaskFault, fault);
        // A bad mask does not throw on construction; the fault is only recorded.
        const WildcardMask compiled(mask);
        QVERIFY(!compiled.isValid());
        QCOMPARE(compiled.fault(), fault);
        try {
            // Even an empty text throws, so the fault is raised before any character is compared.
            compiled.matches(QString());
            QFAIL("testing against an invalid mask did not fail");
        } catch (const InvalidMask& error) {
            QCOMPARE(error.fault(), fault);
            QCOMPARE(error.mask(), mask);
        }
    }
};

QTEST_GUILESS_MAIN(TestWildcardMask)
#include "tst_wildcardmask.moc"
