// Speed of the text helpers that run for every sale line and display update:
// amounts, Turkish amount words and centred device texts. Runs under a Turkish default locale.
#include "util/format.h"

#include <QLocale>

#include <benchmark/benchmark.h>

static void BM_formatAmount(benchmark::State &state)
{
    const int amount = int(state.range(0));
    const bool withCurrency = state.range(1) != 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Format::formatAmount(amount, withCurrency, 2));
}
BENCHMARK(BM_formatAmount)
    ->ArgNames({"amount", "currency"})
    ->Args({12345, 0})
    ->Args({12345, 1})
    ->Args({123456789, 0});

static void BM_numberToWords(benchmark::State &state)
{
    const quint32 n = quint32(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(Format::numberToWords(n));
}
BENCHMARK(BM_numberToWords)->ArgName("n")->Arg(23)->Arg(123456)->Arg(4294967295LL);

static void BM_centerText(benchmark::State &state)
{
    const QString text = QString::fromUtf8("Türk Kahvesi Orta Şekerli").left(int(state.range(0)));
    const int width = int(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(Format::centerText(text, width));
}
BENCHMARK(BM_centerText)
    ->ArgNames({"length", "width"})
    ->Args({12, 20})    // customer display line
    ->Args({25, 20})    // longer than the display: cut
    ->Args({12, 48});   // receipt line

int main(int argc, char **argv)
{
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
