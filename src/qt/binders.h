#pragma once
// One binder per control kind: each creates the widget of a model, keeps it in step and turns the
// user's actions on it into the model's gestures.

#include "qt/binding.h"

class QWidget;

namespace pv {
class Button;
class FileListBox;
class Frame;
class Label;
class ListBox;
class TextBox;
}  // namespace pv

namespace pv::qt {

QWidget* bindWidget(BindingHost& host, ListBox& box, QWidget* parent);
QWidget* bindWidget(BindingHost& host, FileListBox& box, QWidget* parent);
QWidget* bindWidget(BindingHost& host, TextBox& box, QWidget* parent);
QWidget* bindWidget(BindingHost& host, Label& label, QWidget* parent);
QWidget* bindWidget(BindingHost& host, Button& button, QWidget* parent);
QWidget* bindWidget(BindingHost& host, Frame& frame, QWidget* parent);

}  // namespace pv::qt
