// The least a process costs: a main that returns at once, linked to the C
// library alone. start_bench measures the launcher's answers beside it.
int main() { return 0; }
