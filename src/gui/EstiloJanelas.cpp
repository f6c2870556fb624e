#include "EstiloJanelas.h"

namespace tessara {

namespace {

const char* const ESTILO = R"(
  QWidget { color: #f4e9d8; font-size: 12px; }
  QMessageBox, QInputDialog, QProgressDialog, QPrintDialog, QPageSetupDialog, QFileDialog,
  QMenu, QToolTip, QComboBox QAbstractItemView { background: #fdfaf4; }
  QMessageBox *, QInputDialog *, QProgressDialog *, QPrintDialog *, QPageSetupDialog *,
  QFileDialog *, QMenu, QToolTip, QComboBox QAbstractItemView { color: #2b1a10; }
  QMenu { border: 1px solid #b9a283; }
  QMenu::item { padding: 4px 18px; }
  QMenu::item:selected, QComboBox QAbstractItemView::item:selected { background: #c8322d;
                                                                     color: white; }
  QMenu::item:disabled { color: #6f5f50; }
  QToolTip { border: 1px solid #b9a283; }
  QPushButton { color: #f4e9d8; background: #5a3320; border: 1px solid #2a140a; border-radius: 5px;
                padding: 2px 6px; }
  QPushButton:hover { background: #6e412a; }
  QPushButton:pressed { background: #3b1d10; }
  QPushButton:disabled { color: #9c8a78; background: #4a2c1c; }
  QPushButton[ativo="true"] { color: #ffd94a; font-weight: bold; border-color: #ffd94a; }
  QLineEdit, QComboBox, QSpinBox, QListWidget, QPlainTextEdit { background: #fdfaf4; color: #2b1a10; border: 1px solid #2a140a;
                                     border-radius: 4px; padding: 1px 4px; }
  QLabel:disabled, QComboBox:disabled { color: #9c8a78; }
  QListWidget::item:selected { background: #c8322d; color: white; }
  QToolButton { color: #f4e9d8; font-weight: bold; border-radius: 12px; }
  QToolButton:hover { background: rgba(255, 255, 255, 40); }
  QPushButton:focus, QToolButton:focus { border: 2px solid #fff4c2; }
  QLineEdit:focus, QComboBox:focus, QSpinBox:focus, QListWidget:focus, QPlainTextEdit:focus {
    border: 2px solid #c8322d; }
  QPrintDialog QToolButton, QPageSetupDialog QToolButton, QFileDialog QToolButton {
    color: #2b1a10; font-weight: normal; }
)";

// Qt draws a styled box's arrows as thin marks; these are drawn from pictures at any size.
const char* const SETAS = R"(
  QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: center right;
                         width: %1px; border: none; }
  QSpinBox { padding-right: %1px; }
  QSpinBox::up-button, QSpinBox::down-button { subcontrol-origin: border; width: %1px;
                                               border: none; }
  QSpinBox::up-button { subcontrol-position: top right; }
  QSpinBox::down-button { subcontrol-position: bottom right; }
  QComboBox::down-arrow, QSpinBox::down-arrow { image: url(:/setas/baixo.svg); width: %2px;
                                                height: %3px; }
  QSpinBox::up-arrow { image: url(:/setas/cima.svg); width: %2px; height: %3px; }
  QComboBox::down-arrow:disabled, QSpinBox::down-arrow:disabled, QSpinBox::down-arrow:off {
    image: url(:/setas/baixo-apagada.svg); }
  QSpinBox::up-arrow:disabled, QSpinBox::up-arrow:off { image: url(:/setas/cima-apagada.svg); }
)";

}  // namespace

int tamanhoLetraJanelas(double fator) { return qRound(12 * fator); }

QString estiloJanelas(double fator) {
  QString estilo = QString::fromLatin1(ESTILO);
  return estilo.replace(QStringLiteral("font-size: 12px"),
                        QStringLiteral("font-size: %1px").arg(tamanhoLetraJanelas(fator))) +
         estiloSetas(fator);
}

QString estiloSetas(double fator) {
  auto px = [fator](int medida) { return qRound(medida * fator); };
  return QString::fromLatin1(SETAS).arg(px(16)).arg(px(9)).arg(px(5));
}

}  // namespace tessara
