// The catalogue's two steps, timed as the main window runs them: the load (read the price list,
// decode it, split it into lines, fill the four column lists) and the search (read the file again,
// then split and test every line against the mask). The price lists are generated here, the same
// bytes on every run, so figures from different machines and versions compare.
//
// Own option: --price_dir=PATH writes the generated lists into PATH and leaves them there
// (pricenew-<lines>.txt), so a script can time other tools over the very same files.
#include "benchrandom.h"
#include "catalogue/pricecolumns.h"
#include "orders/repricing.h"
#include "platform/textlines.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A typical query: a word, a star, digits. It hits the filters whose code or price has "40" after the
// word, a few percent of the lines.
const QString query = u"фильтр*40"_s;
const QString currencyWord = u"руб."_s;
// Not "," as in the file, so the load does the replacement it does on most machines.
const QString decimalSeparator = u"."_s;

const std::array sections = {
    u"Фильтры"_s, u"Двигатель КАМАЗ-740"_s, u"Двигатель ЯМЗ-236/238"_s, u"ТОРМОЗНАЯ СИСТЕМА"_s,
    u"Сцепление"_s, u"Рулевое управление"_s, u"Электрооборудование"_s, u"Подвеска и рессоры"_s,
    u"Коробка передач ZF"_s, u"Система охлаждения"_s, u"Топливная аппаратура"_s, u"Кабина и оперение"_s,
    u"Мосты и ступицы"_s, u"Volvo FH/FM"_s, u"Scania 4-series"_s, u"MAN TGA/TGS"_s, u"DAF XF/CF"_s,
    u"Mercedes-Benz Actros"_s, u"Крепёж"_s, u"Масла и технические жидкости"_s,
};

// Part kinds; the filters are a small share of a real list.
const std::array filterKinds = {
    u"Фильтр масляный"_s, u"Фильтр топливный тонкой очистки"_s, u"Фильтр топливный грубой очистки"_s,
    u"Фильтр воздушный"_s, u"Фильтр салона"_s, u"Фильтр-сепаратор топлива"_s, u"Фильтр осушителя воздуха"_s,
    u"Фильтр гидроусилителя руля"_s,
};
const std::array partKinds = {
    u"Прокладка головки блока"_s, u"Колодка тормозная"_s, u"Накладка тормозная"_s, u"Ремень генератора"_s,
    u"Насос водяной"_s, u"Стартер"_s, u"Генератор"_s, u"Амортизатор"_s, u"Рессора передняя"_s,
    u"Подшипник ступицы"_s, u"Сальник коленвала"_s, u"Кольца поршневые"_s, u"Гильза цилиндра"_s,
    u"Поршень с пальцем"_s, u"Вкладыши коренные"_s, u"Шланг тормозной"_s, u"Кран тормозной"_s,
    u"Датчик давления масла"_s, u"Лампа H7 24V"_s, u"Диск сцепления"_s, u"Корзина сцепления"_s,
    u"Крестовина кардана"_s, u"Палец рулевой тяги"_s, u"Наконечник рулевой тяги"_s, u"Бачок расширительный"_s,
    u"Радиатор"_s, u"Термостат"_s, u"Форсунка"_s, u"Турбокомпрессор"_s, u"Энергоаккумулятор тип 24/30"_s,
    u"Камера тормозная тип 20"_s, u"Пневмоподушка"_s, u"Болт колеса"_s, u"Гайка колеса"_s,
    u"Втулка стабилизатора"_s, u"Реле поворотов"_s, u"Зеркало заднего вида"_s, u"Вентилятор"_s,
    u"Муфта вентилятора"_s, u"Кольцо уплотнительное"_s, u"Ремкомплект суппорта"_s, u"Синхронизатор"_s,
};
const std::array vehicles = {
    u"КАМАЗ"_s, u"КАМАЗ-5320"_s, u"КАМАЗ-65115"_s, u"КАМАЗ-5490 Neo"_s, u"МАЗ"_s, u"МАЗ-5440"_s,
    u"МАЗ-6430"_s, u"Урал-4320"_s, u"ГАЗ-3309"_s, u"ЗИЛ-130"_s, u"ЯМЗ-236"_s, u"ЯМЗ-238"_s, u"ЯМЗ-536"_s,
    u"КАМАЗ Евро-2"_s, u"КАМАЗ Евро-3"_s, u"Volvo FH12"_s, u"Scania R420"_s, u"MAN TGA"_s, u"DAF XF95"_s,
    u"Mercedes-Benz Actros"_s, u"Iveco Stralis"_s, u"Renault Magnum"_s, u"Cummins ISBe"_s, u"Cummins 6ISBe"_s,
};
const std::array makers = {
    u"Mann"_s, u"Bosch"_s, u"Knorr-Bremse"_s, u"Wabco"_s, u"SKF"_s, u"Sachs"_s, u"Febi"_s, u"Hengst"_s,
    u"Donaldson"_s, u"Lemforder"_s, u"Автоагрегат"_s, u"Лидер"_s, u"ТехноПром"_s, u"Автодеталь"_s,
};
const std::array suffixes = {
    u"(элемент)"_s, u"в сборе"_s, u"комплект"_s, u"(оригинал)"_s, u"усиленный"_s, u"нового образца"_s,
    u"левый"_s, u"правый"_s, u"d=42 мм"_s, u"24V"_s,
};
const std::array codeLetters = {u"K"_s, u"A"_s, u"BR"_s, u"SK"_s, u"TR"_s};
// Filters: the domestic drawing numbers end in the assembly group, and the makers' own codes have a prefix
// of the filter's kind.
const std::array filterGroups = {
    u"1012040"_s, u"1117040"_s, u"1105540"_s, u"1109560"_s, u"1012075"_s, u"1109080"_s, u"3407359"_s,
    u"8104070"_s, u"1012039"_s, u"1117010"_s,
};
const std::array filterPrefixes = {
    u"740"_s, u"236"_s, u"5340"_s, u"4310"_s, u"721"_s, u"8421"_s, u"5490"_s, u"840"_s, u"201"_s, u"4320"_s,
};
const std::array filterLetters = {u"LF"_s, u"FF"_s, u"AF"_s, u"WK"_s, u"HU"_s, u"FS"_s, u"PL"_s};

QString digits(Random& random, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QChar(u'0' + random.below(10));
    return text;
}

// Article codes as suppliers write them: drawing numbers of the domestic makers and makers' own codes.
QString articleCode(Random& random)
{
    switch (random.below(4)) {
    case 0:
        return digits(random, 3 + random.below(2)) + u'-' + digits(random, 7);
    case 1:
        return digits(random, 3) + u'.' + digits(random, 7) + u'-' + digits(random, 2);
    case 2:
        return random.pick(codeLetters) + digits(random, 4 + random.below(3));
    default:
        return random.pick(codeLetters) + u' ' + digits(random, 3) + u'/' + digits(random, 2);
    }
}

QString filterCode(Random& random)
{
    if (random.chance(60))
        return random.pick(filterPrefixes) + u'-' + random.pick(filterGroups);
    return random.pick(filterLetters) + digits(random, 4 + random.below(2));
}

// A price with blanks between the thousands and a decimal comma; now and then the "0,01" of a part that
// is not sold on its own.
QString price(Random& random)
{
    if (random.chance(1))
        return u"0,01"_s;
    // Log-uniform from 10 to 250 000: many cheap parts, few dear ones.
    const auto kopecks = std::int64_t(std::exp(std::log(1000.0) + random.unit() * std::log(25000.0)));
    QString whole = QString::number(kopecks / 100);
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
        whole.insert(at, u' ');
    return whole + u',' + QString::number(kopecks % 100).rightJustified(2, u'0');
}

QString partName(Random& random, bool filter)
{
    QString name = filter ? random.pick(filterKinds) : random.pick(partKinds);
    name += u' ' + random.pick(vehicles);
    if (random.chance(40))
        name += u' ' + random.pick(suffixes);
    if (random.chance(30))
        name += u" ("_s + random.pick(makers) + u')';
    return name;
}

// A price list of the given number of lines, header line included, as the supplier ships it:
// Windows-1251, CR LF after every line.
QByteArray generatePriceList(int lineCount)
{
    Random random(20261201);
    QString text;
    text.reserve(qsizetype(lineCount) * 64);
    text += u"Прайс-лист от 01.12.2026|\r\n"_s;
    int untilHeading = 0;
    for (int line = 1; line < lineCount; ++line) {
        if (untilHeading == 0) {
            text += random.pick(sections) + u"|\r\n"_s;
            untilHeading = 15 + random.below(11);
            continue;
        }
        --untilHeading;
        // One part in twelve is a filter; the "40" of a code or price after the word makes about half of
        // them match the query.
        const bool filter = random.chance(8);
        const QString code = filter ? filterCode(random) : articleCode(random);
        text += partName(random, filter) + u'|' + price(random) + u'|' + code + u"\r\n"_s;
    }
    QStringEncoder encoder("windows-1251", QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError() || bytes.contains('\x1A')) {
        std::fprintf(stderr, "the generated price list does not fit Windows-1251\n");
        std::exit(1);
    }
    return bytes;
}

QString priceDirectory; // --price_dir; empty: a temporary folder removed at exit

// The path of the generated list of that many lines, written at its first use.
const QString& priceFile(int lineCount)
{
    static std::unique_ptr<QTemporaryDir> temporary;
    static std::map<int, QString> files;
    if (auto found = files.find(lineCount); found != files.end())
        return found->second;

    QString folder = priceDirectory;
    if (folder.isEmpty()) {
        if (!temporary)
            temporary = std::make_unique<QTemporaryDir>();
        folder = temporary->path();
    }
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(u"pricenew-%1.txt"_s.arg(lineCount));
    QFile file(path);
    const QByteArray bytes = generatePriceList(lineCount);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    return files[lineCount] = path;
}

void setCounters(benchmark::State& state, qsizetype rows)
{
    const auto lineCount = double(state.range(0));
    state.counters["rows"] = double(rows);
    state.counters["rows_pct"] = 100.0 * double(rows) / lineCount;
    state.counters["lines_per_s"] = benchmark::Counter(lineCount, benchmark::Counter::kIsIterationInvariantRate);
}

// One catalogue step as the main window runs it: the previous lists are emptied and the file read afresh
// (the search too reads it again every time), then the step fills the column lists.
template <typename Fill> void runStep(benchmark::State& state, Fill fill)
{
    const QString& path = priceFile(int(state.range(0)));
    TextLines listBox;
    PriceColumns columns;
    for (auto _ : state) {
        listBox.lines().clear();
        columns.clear();
        listBox.loadFromFile(path);
        fill(listBox.lines(), columns);
        benchmark::DoNotOptimize(columns.namelist.constData());
    }
    setCounters(state, columns.size());
}

void load(benchmark::State& state)
{
    runStep(state, [](const QStringList& lines, PriceColumns& columns) {
        appendWholeList(lines, currencyWord, decimalSeparator, columns);
    });
}

void search(benchmark::State& state)
{
    runStep(state, [](const QStringList& lines, PriceColumns& columns) {
        appendSearchResults(lines, query, currencyWord, columns);
    });
}

// Repricing a basket of 100 rows as the reprice button runs it: the price list's lines, in memory since
// the last load or search, are turned into the whole list's rows whatever the view shows, and each row is
// looked up among the basket's names. The basket holds 95 parts spread over the list and 5 that are gone
// from it, so most rows find their match and a few drop out.
void reprice(benchmark::State& state)
{
    const QString& path = priceFile(int(state.range(0)));
    TextLines listBox;
    listBox.loadFromFile(path);
    PriceColumns wholeList;
    appendWholeList(listBox.lines(), currencyWord, decimalSeparator, wholeList);
    QList<BasketRow> basket;
    const qsizetype step = wholeList.size() / 95;
    for (qsizetype row = 1; basket.size() < 95; row += step) {
        while (wholeList.pricelist.at(row).isEmpty())
            ++row; // a heading: no price to reprice from
        basket.append({wholeList.namelist.at(row), u"1"_s, currencyWord, u"2"_s, u"2"_s});
    }
    for (int gone = 0; gone < 5; ++gone)
        basket.insert(gone * 19,
                      {u"Снятая с производства деталь %1"_s.arg(gone), u"1"_s, currencyWord, u"2"_s, u"2"_s});
    RepricedBasket repriced;
    for (auto _ : state) {
        repriced = repricedBasket(listBox.lines(), basket, currencyWord, decimalSeparator);
        benchmark::DoNotOptimize(repriced.rows.constData());
    }
    state.counters["rows"] = double(repriced.rows.size());
    state.counters["dropped"] = double(repriced.dropped.size());
}

// Medians of nine runs (the machine may be busy with other work); wall time, since reading the file is part
// of the step.
void measure(benchmark::internal::Benchmark* b)
{
    b->ArgName("lines")->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->ReportAggregatesOnly(true);
}

// Size by size, the search right after the load, as the program runs them: what a step costs depends on what
// the heap holds from the step before, and a list ten times bigger left behind would slow the smaller one.
BENCHMARK(load)->Apply(measure)->Arg(10'000);
BENCHMARK(search)->Apply(measure)->Arg(10'000);
BENCHMARK(load)->Apply(measure)->Arg(100'000);
BENCHMARK(search)->Apply(measure)->Arg(100'000);
BENCHMARK(load)->Apply(measure)->Arg(1'000'000);
BENCHMARK(search)->Apply(measure)->Arg(1'000'000);
BENCHMARK(reprice)->Apply(measure)->Arg(100'000);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const char option[] = "--price_dir=";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], option, sizeof option - 1) == 0)
            priceDirectory = QString::fromLocal8Bit(argv[i] + sizeof option - 1);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The folder asked for gets every list, even those the filter leaves out of this run.
    if (!priceDirectory.isEmpty()) {
        for (int lineCount : {10'000, 100'000, 1'000'000})
            priceFile(lineCount);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
