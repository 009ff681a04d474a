#pragma once

// Settings of the application object that the whole run relies on; main()
// makes them before the frame is created.
void setUpApplication();
