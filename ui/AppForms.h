#pragma once

class TMainForm;
class TDir;
class TAboutBox;

// The program's three forms, reachable from anywhere. create() makes them in
// the order main window, directory dialog, about box, all hidden; destroy()
// deletes them in reverse order. Between the two every accessor returns a live
// form; outside they return nullptr.
class AppForms {
public:
    static void create();
    static void destroy();

    static TMainForm* MainForm();
    static TDir* Dir();
    static TAboutBox* AboutBox();
};
