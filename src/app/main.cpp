// The desktop host: starts the game in a window or headless.
int main() { return 0; }
