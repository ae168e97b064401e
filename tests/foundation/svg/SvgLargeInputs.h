#pragma once
// Large and pathological documents shared by the hostile-input tests and the
// benchmark: each must come back (as a picture or Nil) with bounded work.

#include <QFile>
#include <QString>

#include <utility>
#include <vector>

namespace svgtest {

inline QString largeDoc(const QString& body, const QString& viewBox = QStringLiteral("0 0 100 100")) {
  return QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="%1">%2</svg>)").arg(viewBox, body);
}

// name -> SVG text. Sizes are those at which the unbounded work took seconds.
inline std::vector<std::pair<const char*, QString>> largeInputs() {
  std::vector<std::pair<const char*, QString>> out;
  out.emplace_back("path of 10^6 curves",
                   largeDoc(QStringLiteral(R"(<path d="M0 0)") + QStringLiteral(" C1 2 3 4 5 6").repeated(1000000) +
                            QStringLiteral(R"("/>)")));
  out.emplace_back("path of 10^6 lines",
                   largeDoc(QStringLiteral(R"(<path d="M0 0)") + QStringLiteral(" L1 1 L99 99").repeated(500000) +
                            QStringLiteral(R"("/>)")));
  out.emplace_back("polygon of 10^6 points",
                   largeDoc(QStringLiteral(R"(<polygon points=")") + QStringLiteral("1,1 99,50 ").repeated(500000) +
                            QStringLiteral(R"("/>)")));
  {
    QString ids;
    for (int i = 0; i < 100000; ++i) ids += QStringLiteral(R"(<rect id="r%1" width="1" height="1"/>)").arg(i);
    out.emplace_back("10^5 ids", largeDoc(ids));
  }
  out.emplace_back("10^6 characters of text",
                   largeDoc(QStringLiteral(R"(<text y="50">)") + QString(1000000, QLatin1Char('a')) +
                            QStringLiteral("</text>")));
  out.emplace_back("gradient of 10^5 stops",
                   largeDoc(QStringLiteral(R"(<linearGradient id="g" x2="1">)") +
                            QStringLiteral(R"(<stop offset="0.5" style="stop-color:#ff0000"/>)").repeated(100000) +
                            QStringLiteral(R"svg(</linearGradient><rect width="100" height="100" fill="url(#g)"/>)svg")));
  // T turns the pairs into curves whose reflected control points swing
  // further out with each one.
  out.emplace_back("T curves swinging out",
                   largeDoc(QStringLiteral(R"(<path d="M0 0 T)") + QStringLiteral(" 0 500 0 1 1 1 1 0").repeated(320) +
                                QStringLiteral(R"("/>)"),
                            QStringLiteral("0 0 512 512")));
  return out;
}

}  // namespace svgtest
