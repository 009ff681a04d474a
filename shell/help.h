#pragma once

class QString;

// The program's help: one file per language in the working directory, shown
// in the program's own help viewer at its contents or at a topic number.
// Every window asks for help through these functions.
namespace Help {

void setHelpFile(const QString &fileName);
QString helpFile();

void showContents();
void showTopic(int contextNumber);

} // namespace Help
