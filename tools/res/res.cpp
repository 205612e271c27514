// The outside program that the game starts at start-up. It has nothing to do.
int main() { return 0; }
