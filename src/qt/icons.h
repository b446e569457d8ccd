#pragma once
// The program's pictures, drawn as SVG and compiled into the program.

#include <QIcon>
#include <QString>
#include <string>

namespace pv::qt {

// Makes the compiled-in pictures available; they live in a static library, whose resources
// register only when asked to. Safe to call any number of times.
void loadResources();

// The resource path of a picture named by a control model ("print", "recipe-new", ...).
QString picturePath(const std::string& picture);
QIcon pictureIcon(const std::string& picture);

}  // namespace pv::qt
