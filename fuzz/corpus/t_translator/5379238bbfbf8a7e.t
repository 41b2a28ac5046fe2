{

}(#EREIGNIS x)
