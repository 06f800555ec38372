// Program entry: hands over to the analysis frame once it exists.
#include <QApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Bruvanta XVK"));
    QTextStream(stderr) << "xvk: the input window is not built yet; nothing to show.\n";
    return 0;
}
