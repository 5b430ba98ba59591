// Filling the basket as the main window fills it: a saved order reopened (its rows in the file's order)
// and the basket repriced (its rows in price list order), each in name order and in the order of
// arrival. Both replace every row of the basket. In name order every arriving row must find its place
// by name; a basket four times as big must cost about four times as much, not sixteen: run.sh reports
// 8 000 rows against 2 000.
//
// The real window runs the real handlers, hidden (its start-up on show would fetch pages), on the
// offscreen platform unless QT_QPA_PLATFORM says otherwise; the events the handlers leave behind
// (the list's layout) are processed inside the timing.
#include "ansitext.h"
#include "app/tform1.h"
#include "benchrandom.h"
#include "orders/orderfiles.h"
#include "platform/prompts.h"
#include "platform/webview.h"
#include "programfolder.h"

#include <QApplication>
#include <QStyleFactory>

#include <benchmark/benchmark.h>

#include <array>
#include <clocale>

using namespace Qt::StringLiterals;

namespace {

// Names as a basket holds them: long shared beginnings, Cyrillic and Latin, capitals and small letters,
// which is what the locale's comparison has to work through.
const std::array kinds = {
    u"Фильтр масляный"_s, u"Фильтр топливный"_s, u"фильтр воздушный"_s,  u"Колодка тормозная"_s,
    u"Кран тормозной"_s,  u"Прокладка ГБЦ"_s,    u"Ремень генератора"_s, u"Подшипник ступицы"_s,
    u"ДАТЧИК давления"_s, u"Amortizator"_s,      u"Bolt M10"_s,          u"ЁМКОСТЬ расширительная"_s,
};
const std::array vehicles = {
    u"КАМАЗ"_s,      u"КАМАЗ-5320"_s,  u"МАЗ-5440"_s, u"Урал-4320"_s, u"ЯМЗ-236"_s,
    u"Volvo FH12"_s, u"Scania R420"_s, u"MAN TGA"_s,  u"DAF XF95"_s,
};

constexpr int largestBasket = 10'000;

// The parts of the largest basket, each name once, in the order they arrive: the order file's and the
// price list's order, not the order of their names.
const QStringList& partNames()
{
    static const QStringList names = [] {
        Random random(20261213);
        QStringList generated;
        for (int part = 0; part < largestBasket; ++part)
            generated.append(random.pick(kinds) + u' ' + random.pick(vehicles) + u' ' +
                             QString::number(100'000 + random.below(900'000)) + u'-' + QString::number(part));
        return generated;
    }();
    return names;
}

// One main window for every run, in a temporary program folder with the shipped files.
struct Window {
    ProgramFolder folder;
    TForm1 form{folder.path()};
    ScriptedPrompts prompts; // a notice is counted, never waited for
};

Window* theWindow = nullptr; // made in main, after the application and gone before it

Window& window()
{
    return *theWindow;
}

// The basket's first rows state.range(0) parts; name order as state.range(1) says.
void setUp(benchmark::State& state, TForm1& form)
{
    form.ListView2->clear();
    form.basketNameOrder = false;
    const QStringList& names = partNames();
    for (qsizetype part = 0; part < state.range(0); ++part)
        form.appendBasketRow({names.at(part), u"100"_s, form.lang(6), u"2"_s, u"200"_s});
    form.basketNameOrder = state.range(1) != 0;
}

void check(benchmark::State& state, Window& shared)
{
    state.counters["rows"] = double(shared.form.ListView2->topLevelItemCount());
    if (shared.form.ListView2->topLevelItemCount() != state.range(0))
        state.SkipWithError("the basket does not hold every row");
    if (!shared.prompts.notices().isEmpty())
        state.SkipWithError(qPrintable(u"a notice was shown: "_s + shared.prompts.notices().constFirst()));
}

// A draft of n rows reopened into an empty basket by a double click on the saved-orders page.
void reopen(benchmark::State& state)
{
    Window& shared = window();
    TForm1& form = shared.form;
    setUp(state, form);
    const QList<BasketRow> rows = form.basketRows();
    QString order;
    for (const BasketRow& row : rows)
        order += orderLine(row, form.lang(6)) + u"\r\n"_s;
    const QString fileName = u"Заказ13.12.2026123.txt"_s;
    shared.folder.write(u"draft/"_s + fileName, ansi(order));
    shared.folder.write(u"draft/draft.list"_s,
                        ansi(orderIndexLine(u"Заказ"_s, QDate(2026, 12, 13), fileName) + u"\r\n"_s));
    form.SpeedButton8Click();
    form.ListView3->setCurrentItem(form.ListView3->topLevelItem(0));
    for (auto _ : state) {
        state.PauseTiming();
        form.ListView2->clear(); // an empty basket: no question before the reopen
        state.ResumeTiming();
        form.ListView3DblClick();
        QCoreApplication::processEvents();
    }
    check(state, shared);
}

// The reprice button pressed on a basket of n rows, against a price list of those parts: every row
// comes back, in the price list's order.
void reprice(benchmark::State& state)
{
    Window& shared = window();
    TForm1& form = shared.form;
    setUp(state, form);
    QStringList& priceList = form.ListBox1.lines();
    priceList = {u"Прайс-лист от 13.12.2026|"_s};
    const QStringList& names = partNames();
    for (qsizetype part = 0; part < state.range(0); ++part) {
        if (part % 20 == 0)
            priceList.append(u"Раздел %1|"_s.arg(part / 20));
        priceList.append(names.at(part) + u"|1 234,50|A-"_s + QString::number(part));
    }
    for (auto _ : state) {
        form.Button11Click();
        QCoreApplication::processEvents();
    }
    check(state, shared);
}

void measure(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"rows", "name_order"})->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
    b->ReportAggregatesOnly(true);
    for (const int nameOrder : {0, 1}) {
        for (const int rows : {2'000, 8'000, largestBasket})
            b->Args({rows, nameOrder});
    }
}

BENCHMARK(reopen)->Apply(measure);
BENCHMARK(reprice)->Apply(measure);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    WebView::prepareProcess();
    QApplication application(argc, argv);
    // The application took the environment's locale; the benchmark's own figures keep the point.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setStyle(QStyleFactory::create(u"Fusion"_s));
    Window made;
    theWindow = &made;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
