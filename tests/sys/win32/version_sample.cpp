// A program that does nothing: the version reader is tried on its resources.
int main() {
    return 0;
}
