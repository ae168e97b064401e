// Program entry of the demonstration application.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("KestovaSuite Demo"));
  window.resize(650, 716);
  window.show();
  return app.exec();
}
