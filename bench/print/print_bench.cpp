// One sun protocol (three sights, least-squares fix) and the hard copy of its position-line plot,
// printed as one job through the printer port to a file: as the printer's raw bytes, as text,
// and as a PDF; and the PDF's two steps on their own (reading the ESC/P into pages, drawing the
// pages with cairo).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "graphics/plot.h"
#include "navcore/colours.h"
#include "platform/escp.h"
#include "platform/graphics.h"
#include "platform/printer.h"
#include "platform/printout.h"
#include "print/gr_p7pl.h"
#include "print/sights.h"
#include "print/steldruk.h"

namespace {

navcore::STELVAR three_sights() {
  navcore::STELVAR v;
  v.MENUE = 'S';
  v.ASL = 2;
  v.TAG = 21;
  v.MONAT = 6;
  v.JAHR = 2024;
  v.ORTSZEIT = 7;
  v.BG = 54.5;
  v.NBG = 'N';
  v.LG = 10.25;
  v.NLG = 'E';
  v.RWK = 45;
  v.VS = 12;
  v.AH = 10;
  const double times[3] = {7.5, 11, 14.5}, ka[3] = {37.37, 58.1, 41.77}, az[3] = {102.4, 172.6, 248.7},
               dh[3] = {-0.0015, 0.0487, 0.037};
  for (int i = 0; i < 3; ++i) {
    v.F[2][i] = times[i];
    v.F[13][i] = ka[i];
    v.F[5][i] = az[i];
    v.F[14][i] = dh[i];
    v.WT[static_cast<std::size_t>(i)] = 10;
    v.LT[static_cast<std::size_t>(i)] = 10;
  }
  v.F[0][2] = 55.56;
  v.F[1][2] = 12.1;
  v.N[0][2] = 'N';
  v.N[1][2] = 'E';
  v.F[19][0] = 55.508;
  v.F[20][0] = 12.072;
  v.F[16][0] = 196.9;
  v.F[17][0] = 3.31;
  v.F[15][0] = 0.83;
  v.F[15][2] = 0.9;
  v.F[15][4] = 0.5;
  v.F[15][5] = 30;
  return v;
}

// The bytes of the job: the protocol, then the plot's hard copy.
const std::string& job() {
  static const std::string bytes = [] {
    navcore::STELVAR v = three_sights();
    std::string b = print::PROTOCOL_HEADER_TEXT() + print::DR_EINGABEWERTE_TEXT(v, 'S') +
                    print::DR_EINGABE_STERN_TEXT(v) + print::DR_AUSGABE_AZ_DH_TEXT(v, 'S', 0) +
                    print::DR_BER_ORT_TEXT(v);
    platform::Graphics g;
    int driver = platform::DETECT, mode = 0;
    g.INITGRAPH(driver, mode, "");
    double sum = 0;
    graphics::draw_position_line_plot(g, navcore::kDayColours, v.F, v.RWK, v.ASL, 0, 'J', sum);
    return b + print::GRAPHICDISPLAY_TEXT(g.pixels());
  }();
  return bytes;
}

void print_to_file(benchmark::State& state, platform::PrinterFormat format, const char* name) {
  const std::string path = "/tmp/stelnav_print_bench." + std::to_string(::getpid()) + "." + name;
  std::size_t size = 0;
  for (auto _ : state) {
    std::remove(path.c_str());
    platform::PrinterPort port(path, format);
    port.status(0);
    port.write(job());
    port.close();
    state.PauseTiming();
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
      std::fseek(f, 0, SEEK_END);
      size = static_cast<std::size_t>(std::ftell(f));
      std::fclose(f);
    }
    state.ResumeTiming();
  }
  std::remove(path.c_str());
  state.counters["bytes"] = static_cast<double>(size);
}

void BM_RawSink(benchmark::State& state) { print_to_file(state, platform::PrinterFormat::Raw, "prn"); }
BENCHMARK(BM_RawSink)->Unit(benchmark::kMillisecond);

void BM_TextSink(benchmark::State& state) { print_to_file(state, platform::PrinterFormat::Text, "txt"); }
BENCHMARK(BM_TextSink)->Unit(benchmark::kMillisecond);

void BM_PdfSink(benchmark::State& state) { print_to_file(state, platform::PrinterFormat::Pdf, "pdf"); }
BENCHMARK(BM_PdfSink)->Unit(benchmark::kMillisecond);

void BM_ReadEscp(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(platform::escp::interpret(job()));
}
BENCHMARK(BM_ReadEscp)->Unit(benchmark::kMillisecond);

void BM_DrawPdf(benchmark::State& state) {
  const platform::escp::Printout pages = platform::escp::interpret(job());
  std::size_t size = 0;
  for (auto _ : state) {
    std::string pdf = platform::printout_pdf({pages});
    size = pdf.size();
    benchmark::DoNotOptimize(pdf);
  }
  state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_DrawPdf)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
