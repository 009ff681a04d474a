#pragma once

class QUrl;
class QWidget;

// Hands the author's e-mail or web link to the desktop. The frame makes room
// for the program that took the link by minimising itself; when no program
// took it (no mail program, no browser), a message owned by the frame says
// so and the frame stays. Without a frame the message has no owner.
void openAuthorLink(const QUrl &url, QWidget *frame);
