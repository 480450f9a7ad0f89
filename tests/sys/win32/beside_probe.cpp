// A DLL that lies only beside the test program, never in the system folder: what a loader that
// searches the program's folder finds and one that keeps to the system folder does not.
extern "C" __declspec(dllexport) int BesideProbe() {
    return 1;
}
