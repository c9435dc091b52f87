// The entry point of the layer link checks: the binary exists only to be linked.
int main() {
    return 0;
}
